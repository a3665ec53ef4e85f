// SPDX-FileCopyrightText: 2027 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two high-contrast looks, measured on the pixels the real windows draw (WCAG 2's relative
// luminance): every text 7:1 on its ground, every lesson; the tick and arrow glyphs, the edits'
// borders and the focus marks 4.5:1. A switch while the program runs reaches every widget, and a
// desktop theme's palette does not undo the look.

#include "DrivenTimers.h"
#include "FakeClock.h"
#include "ImageDifferences.h"
#include "PixelContrast.h"
#include "QtTestMain.h"
#include "WindowDriving.h"

#include "AnswerEdit.h"
#include "DesignedLook.h"
#include "FormLabel.h"
#include "GlyphButton.h"
#include "LessonTable.h"
#include "formatka4_Unit.h"
#include "o_programie_Unit.h"

#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace zarnilo;
using namespace zarnilo::testing;
using enum Item;

Q_DECLARE_METATYPE(zarnilo::Contrast)

namespace {

constexpr double textContrast = 7.0;
constexpr double signContrast = 4.5;

/// The heading's light copy that shows as its shadow: an ornament, not a text to read.
const QString heading5Shadow = QStringLiteral("Label5");

QString lookName(Contrast contrast)
{
    switch (contrast) {
    case Contrast::Designed: return QStringLiteral("designed");
    case Contrast::High: return QStringLiteral("high");
    case Contrast::HighInverse: return QStringLiteral("high inverse");
    }
    return {};
}

QString named(Item item)
{
    return QString::fromUtf8(nameOf(item));
}

QImage grabbed(QWidget *widget, const QRect &area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

/// A text on the screen as measured: where it stands, and its ink against its ground.
struct MeasuredText {
    QString name;
    InkOnGround contrast;
};

/// The label's text against its ground: the colours that fill at least a twentieth of the panel or
/// window it lies on (the panel's and its hatch's, the window's face and grid), and its ink the drawn pixel that stands out
/// most over them. Pixels where the label lies over another item's ink are not its own to judge.
/// None for a label that draws nothing the eye sees there (one that another item covers).
std::optional<MeasuredText> measured(QLabel *label)
{
    QWidget *parent = label->parentWidget();
    const QRect area = label->geometry();
    const QImage shown = grabbed(parent, area);
    label->hide();
    const QImage hidden = grabbed(parent, area);
    label->show();
    const QImage whole = grabbed(parent);
    std::map<QRgb, int> counts;
    for (QRgb pixel : pixelsOf(whole, whole.rect()))
        ++counts[pixel];
    std::vector<QRgb> ground;
    for (const auto &[colour, count] : counts)
        if (count * 20 >= whole.width() * whole.height())
            ground.push_back(colour);
    std::vector<QRgb> drawn;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != hidden.pixel(x, y) && std::ranges::count(ground, hidden.pixel(x, y)))
                drawn.push_back(shown.pixel(x, y));
    if (drawn.empty())
        return std::nullopt;
    return MeasuredText{label->objectName() + QStringLiteral(" \"") + label->text() + u'"', inkOnGround(drawn, ground)};
}

/// A button's picture or caption against its face: the face as it shows in a strip at the right,
/// inside the bevel, where nothing is drawn on it.
InkOnGround onItsFace(QWidget *button)
{
    const QImage image = grabbed(button);
    const QRect face(image.width() - 7, 4, 3, image.height() - 8);
    const QRect content = image.rect().adjusted(4, 4, -8, -4);
    return inkOnGround(pixelsOf(image, content), pixelsOf(image, face));
}

} // namespace

class HighContrastTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextReachesItsContrast_data();
    void everyTextReachesItsContrast();
    void theAboutWindowsTextsReachTheirContrast_data();
    void theAboutWindowsTextsReachTheirContrast();
    void glyphsAndEditBordersReachTheirs_data();
    void glyphsAndEditBordersReachTheirs();
    void focusMarksReachTheirs_data();
    void focusMarksReachTheirs();
    void theFaceKeepsItsColours();
    void aSwitchWhileRunningReachesEveryWidget_data();
    void aSwitchWhileRunningReachesEveryWidget();
    void aDesktopThemeDoesNotUndoIt();

private:
    void lookData();
    void makeWindow();
    QWidget *widget(Item item) const { return m_window->display().widget(item); }
    /// By keys, so that no button is left under the pointer, drawn as hovered.
    void chooseLesson(int number)
    {
        widget(lesson(number).button)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget(lesson(number).button), Qt::Key_Space);
    }
    /// The window's texts measured at moments of the lesson's worked example that show all of its
    /// items between them, and after a wrong answer, when the right one is told.
    std::vector<MeasuredText> textsOfLesson(int number);

    FakeClock m_clock; // the same tasks every run
    std::unique_ptr<TFormatka4> m_window;
    std::unique_ptr<DrivenTimers> m_timers;
};

void HighContrastTest::init()
{
    useDesignedLook(Contrast::Designed);
}

void HighContrastTest::cleanup()
{
    m_timers.reset();
    m_window.reset();
    useDesignedLook(Contrast::Designed);
}

void HighContrastTest::lookData()
{
    QTest::addColumn<Contrast>("contrast");
    QTest::newRow("high") << Contrast::High;
    QTest::newRow("high inverse") << Contrast::HighInverse;
}

void HighContrastTest::makeWindow()
{
    m_timers.reset();
    m_window = std::make_unique<TFormatka4>(&m_clock);
    m_timers = std::make_unique<DrivenTimers>(*m_window);
    QVERIFY(m_timers->tookOver());
    QVERIFY(showActive(*m_window));
    QTest::mouseMove(m_window->windowHandle(), QPoint(m_window->width() - 4, m_window->height() - 4)); // over no item
}

std::vector<MeasuredText> HighContrastTest::textsOfLesson(int number)
{
    std::vector<MeasuredText> texts;
    const auto measureAll = [&] {
        for (FormLabel *label : m_window->findChildren<FormLabel *>())
            if (label->isVisible() && !label->text().trimmed().isEmpty() && label->objectName() != heading5Shadow)
                if (const auto text = measured(label))
                    texts.push_back(*text);
        for (GlyphButton *button : m_window->findChildren<GlyphButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                texts.push_back({button->objectName() + QStringLiteral(" \"") + button->text() + u'"', onItsFace(button)});
    };
    chooseLesson(number);
    for (int moment : {550, 1050, 2050, 3550, 5050, 7050, 9550, 12050, 15050, 19550}) {
        m_timers->advance(moment - m_timers->now());
        measureAll();
    }
    clickWhereItLies(*m_window, lesson(number).exercise.checkButton); // empty edits: wrong, the answer told
    m_timers->advance(2500);
    measureAll();
    return texts;
}

void HighContrastTest::everyTextReachesItsContrast_data()
{
    QTest::addColumn<Contrast>("contrast");
    QTest::addColumn<int>("lesson");
    for (Contrast contrast : {Contrast::High, Contrast::HighInverse})
        for (int number = 1; number <= lessonCount; ++number)
            QTest::addRow("%s, lesson %d", qPrintable(lookName(contrast)), number) << contrast << number;
}

// Every label of the lesson, at every moment of its worked example, and every button's caption.
void HighContrastTest::everyTextReachesItsContrast()
{
    QFETCH(Contrast, contrast);
    QFETCH(int, lesson);
    useDesignedLook(contrast);
    makeWindow();
    const std::vector<MeasuredText> texts = textsOfLesson(lesson);
    QVERIFY2(texts.size() > 20, "too few texts measured");
    const auto weakest = std::ranges::min_element(texts, {}, [](const MeasuredText &text) { return text.contrast.ratio; });
    qInfo("weakest of %d texts: %s, #%06x on #%06x, %.2f:1", int(texts.size()), qPrintable(weakest->name),
          weakest->contrast.ink & RGB_MASK, weakest->contrast.ground & RGB_MASK, weakest->contrast.ratio);
    for (const MeasuredText &text : texts)
        QVERIFY2(text.contrast.ratio >= textContrast,
                 qPrintable(QStringLiteral("%1: %2:1").arg(text.name).arg(text.contrast.ratio, 0, 'f', 2)));
}

void HighContrastTest::theAboutWindowsTextsReachTheirContrast_data()
{
    lookData();
}

void HighContrastTest::theAboutWindowsTextsReachTheirContrast()
{
    QFETCH(Contrast, contrast);
    useDesignedLook(contrast);
    TFO_programie about;
    QVERIFY(showActive(about));
    int count = 0;
    for (QLabel *label : about.findChildren<QLabel *>()) {
        const auto text = measured(label);
        QVERIFY2(text, qPrintable(label->objectName() + " shows nothing"));
        ++count;
        QVERIFY2(text->contrast.ratio >= textContrast,
                 qPrintable(QStringLiteral("%1: %2:1").arg(text->name).arg(text->contrast.ratio, 0, 'f', 2)));
    }
    QCOMPARE(count, 8);
    const InkOnGround ok = onItsFace(about.Button1);
    QVERIFY2(ok.ratio >= textContrast, qPrintable(QString::number(ok.ratio)));
}

void HighContrastTest::glyphsAndEditBordersReachTheirs_data()
{
    lookData();
}

// The tick and the arrow are their buttons' only sign; an edit's border is where the pupil sees
// an answer belongs.
void HighContrastTest::glyphsAndEditBordersReachTheirs()
{
    QFETCH(Contrast, contrast);
    useDesignedLook(contrast);
    makeWindow();
    for (int number : {1, 4, 5}) { // both exercise panels; one and two edits
        chooseLesson(number);
        const ExercisePanel &panel = lesson(number).exercise;
        for (Item button : {panel.checkButton, panel.nextButton}) {
            const InkOnGround glyph = onItsFace(widget(button));
            qInfo("%s glyph #%06x on #%06x: %.2f:1", qPrintable(named(button)), glyph.ink & RGB_MASK, glyph.ground & RGB_MASK, glyph.ratio);
            QVERIFY2(glyph.ratio >= signContrast, qPrintable(QStringLiteral("%1: %2:1").arg(named(button)).arg(glyph.ratio)));
        }
        int edits = 0;
        for (AnswerEdit *edit : widget(panel.panel)->findChildren<AnswerEdit *>()) {
            if (!edit->isVisible())
                continue;
            ++edits;
            // Along the middle of the top and the left edge: the pixel outside, the border, the one inside.
            QWidget *parent = edit->parentWidget();
            const QRect around = edit->geometry().adjusted(-2, -2, 2, 2);
            const QImage image = grabbed(parent, around);
            const QPoint top(image.width() / 2, 2), left(2, image.height() / 2);
            for (const auto &[border, outward] : {std::pair{top, QPoint(0, -1)}, std::pair{left, QPoint(-1, 0)}}) {
                const QRgb line = image.pixel(border);
                const double outside = std::min(contrastRatio(line, image.pixel(border + outward)),
                                                contrastRatio(line, image.pixel(border + 2 * outward)));
                const double inside = contrastRatio(line, image.pixel(border - outward));
                qInfo("%s border #%06x: %.2f:1 outside, %.2f:1 inside", qPrintable(edit->objectName()), line & RGB_MASK,
                      outside, inside);
                QVERIFY2(outside >= signContrast && inside >= signContrast, qPrintable(edit->objectName()));
            }
        }
        QVERIFY(edits > 0);
    }
}

void HighContrastTest::focusMarksReachTheirs_data()
{
    QTest::addColumn<Contrast>("contrast");
    QTest::addColumn<double>("minimum");
    QTest::newRow("designed") << Contrast::Designed << 3.0;
    QTest::newRow("high") << Contrast::High << signContrast;
    QTest::newRow("high inverse") << Contrast::HighInverse << signContrast;
}

// Tab's marks: on every worked example, on the About window's links (a line or a fill that stands
// out from the unfocused look), and the style's own on the tick, the arrow and the edits.
void HighContrastTest::focusMarksReachTheirs()
{
    QFETCH(Contrast, contrast);
    QFETCH(double, minimum);
    useDesignedLook(contrast);
    makeWindow();
    QTest::keyClick(widget(BitBtn1), Qt::Key_Tab); // the window knows the pupil uses Tab
    for (int number = 1; number <= lessonCount; ++number) {
        QWidget *button = widget(lesson(number).button);
        QWidget *panel = widget(lesson(number).explanationPanel);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        m_timers->advance(15'000);
        const QImage before = grabbed(panel);
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel);
        double weakest = 0;
        const QString fault = focusMarkFault(before, grabbed(panel), minimum, &weakest);
        qInfo("lesson %d worked example's mark: %.2f:1 at its weakest pixel", number, weakest);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("lesson %1: %2").arg(number).arg(fault)));
    }

    // The style's own marks, the edge of a focused tick, arrow or edit in the focus colour, against
    // the ground beside it: along the middle of the top edge, its strongest pixel.
    const ExercisePanel &panel = lesson(6).exercise;
    const Item edit = *std::ranges::find_if(panel.answerEdits, [this](Item item) { return widget(item)->isVisible(); });
    for (Item item : {panel.checkButton, panel.nextButton, edit}) {
        QWidget *target = widget(item);
        target->setFocus(Qt::TabFocusReason);
        const QImage focused = grabbed(target->parentWidget(), target->geometry().adjusted(-2, -2, 2, 2));
        const int middle = focused.width() / 2;
        const std::vector<QRgb> ground = pixelsOf(focused, QRect(middle - 2, 0, 5, 2));
        const InkOnGround mark = inkOnGround(pixelsOf(focused, QRect(middle - 2, 2, 5, 2)), ground);
        qInfo("%s's mark: #%06x on #%06x, %.2f:1", qPrintable(named(item)), mark.ink & RGB_MASK, mark.ground & RGB_MASK,
              mark.ratio);
        QVERIFY2(mark.ratio >= minimum, qPrintable(named(item)));
    }

    TFO_programie about(m_window.get());
    QVERIFY(showActive(about));
    QTRY_COMPARE(QApplication::focusWidget(), about.Button1);
    for (QLabel *link : {about.Label5, about.Label17}) {
        const QImage before = grabbed(&about, link->geometry());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        double change = 0, reads = 0;
        const QString fault = linkMarkFault(before, grabbed(&about, link->geometry()), minimum,
                                            contrast == Contrast::Designed ? 4.5 : textContrast, &change, &reads);
        qInfo("%s's mark: %.2f:1 against its ground, its text %.2f:1 on it", qPrintable(link->objectName()), change, reads);
        QVERIFY2(fault.isEmpty(), qPrintable(link->objectName() + ": " + fault));
    }
}

// The face is a picture: yellow and happy or red and sad in every look, on whatever ground.
void HighContrastTest::theFaceKeepsItsColours()
{
    const auto faceAt = [this](Contrast contrast, bool right) {
        useDesignedLook(contrast);
        makeWindow();
        chooseLesson(1);
        QWidget *box = widget(PaintBox1);
        if (right)
            qobject_cast<QLineEdit *>(widget(MaskEdit1))->setText(QString::fromStdString(m_window->logic().state().ExpectedAnswer));
        clickWhereItLies(*m_window, BitBtn4);
        m_timers->advance(1050); // at full colour
        return grabbed(box);
    };
    for (bool right : {true, false}) {
        const QImage designed = faceAt(Contrast::Designed, right);
        for (Contrast contrast : {Contrast::High, Contrast::HighInverse}) {
            const QImage face = faceAt(contrast, right);
            int same = 0, face_pixels = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    const QRgb p = designed.pixel(x, y);
                    const bool coloured = qRed(p) > 200 && qBlue(p) < 100; // yellow or red
                    face_pixels += coloured;
                    same += coloured && face.pixel(x, y) == p;
                }
            QVERIFY(face_pixels > 400);
            QCOMPARE(same, face_pixels);
        }
    }
}

void HighContrastTest::aSwitchWhileRunningReachesEveryWidget_data()
{
    QTest::addColumn<Contrast>("from");
    QTest::addColumn<Contrast>("to");
    QTest::newRow("designed to high") << Contrast::Designed << Contrast::High;
    QTest::newRow("designed to high inverse") << Contrast::Designed << Contrast::HighInverse;
    QTest::newRow("high inverse to high") << Contrast::HighInverse << Contrast::High;
    QTest::newRow("high inverse to designed") << Contrast::HighInverse << Contrast::Designed;
}

// Switched while a lesson runs, the windows look as windows made in the new look do: every widget
// has taken its colours, its pictures and its borders.
void HighContrastTest::aSwitchWhileRunningReachesEveryWidget()
{
    QFETCH(Contrast, from);
    QFETCH(Contrast, to);
    const auto shown = [this](Contrast madeIn, std::optional<Contrast> switchedTo) {
        useDesignedLook(madeIn);
        makeWindow();
        TFO_programie about(m_window.get()); // made before the switch, shown after it
        QTest::keyClick(widget(BitBtn1), Qt::Key_Tab);
        chooseLesson(1); // Panel1's braces and remarks, Panel2's edit, tick and arrow
        m_timers->advance(15'050);
        widget(BitBtn1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget(BitBtn1), Qt::Key_Tab); // the worked example's mark
        if (switchedTo) {
            useDesignedLook(*switchedTo);
            QCoreApplication::sendPostedEvents(); // the event loop, which hands the palette on
        }
        const QImage main = grabbed(m_window.get());
        if (!showActive(about))
            return std::pair{main, QImage()};
        QTest::keyClick(about.Button1, Qt::Key_Tab); // the first link's mark
        return std::pair{main, grabbed(&about)};
    };
    const auto [switchedMain, switchedAbout] = shown(from, to);
    const auto [madeMain, madeAbout] = shown(to, std::nullopt);
    QString changed = differences(switchedMain, madeMain);
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("main window: ") + changed));
    changed = differences(switchedAbout, madeAbout);
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("About window: ") + changed));
    if (from == Contrast::Designed)
        QVERIFY(differences(switchedMain, shown(from, std::nullopt).first) != QString());
}

// KDE's platform theme sets its own palette and style on the program while it runs; the keeper
// gives the high-contrast look back, not the designed one.
void HighContrastTest::aDesktopThemeDoesNotUndoIt()
{
    useDesignedLook(Contrast::HighInverse);
    makeWindow();
    chooseLesson(5);
    const QImage before = grabbed(m_window.get());
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    QApplication::setPalette(dark);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QTest::qWait(50);
    QTRY_COMPARE(QApplication::palette(), lookPalette(Contrast::HighInverse));
    QCOMPARE(lookContrast(), Contrast::HighInverse);
    const QString changed = differences(grabbed(m_window.get()), before);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

ZARNILO_QT_TEST_MAIN(HighContrastTest)
#include "HighContrastTest.moc"
