// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback face on the real window, its timers ticked on a simulated clock: whatever the
// pupil does while a face shows (choose another lesson, come back, check in the other exercise
// panel, open the About window), once the face's two seconds are over neither face box shows a face pixel or tells a
// screen reader a verdict. A face carried over to the other panel could end in a box that an
// earlier face had hidden, so every row plays its sequence again and again in one window.

#include "DrivenTimers.h"
#include "FakeClock.h"
#include "QtTestMain.h"
#include "WindowDriving.h"

#include "FaceBox.h"
#include "Pictures.h"
#include "formatka4_Unit.h"
#include "SpokenText.h"
#include "o_programie_Unit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>

using namespace zarnilo;
using namespace Qt::StringLiterals;

namespace {

/// What the pupil does some milliseconds after the moment under test: clicks a lesson button, or
/// (none) clicks the tick of the exercise panel on screen with the answer left empty.
struct Step {
    int after;
    std::optional<Item> lessonButton;
};

Step lessonAt(int after, Item button) { return {after, button}; }
Step checkAt(int after) { return {after, std::nullopt}; }

constexpr Item faceBoxes[] = {Item::PaintBox1, Item::PaintBox2};

// From the check: before the first frame that shows, while it fades in, at full colour, fading
// out, and in the last two tenths, when only the face's last frames stand.
constexpr int moments[] = {50, 150, 250, 500, 1000, 1500, 1850, 1950};

} // namespace

Q_DECLARE_METATYPE(zarnilo::Item)
Q_DECLARE_METATYPE(Step)

class FaceLifetimeTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noFaceOutlivesItsTwoSeconds_data();
    void noFaceOutlivesItsTwoSeconds();
    void aFaceEndsBehindTheAboutWindow();
    void theFaceBesideAVerdictIsThatVerdictsFace_data();
    void theFaceBesideAVerdictIsThatVerdictsFace();

private:
    Item currentFaceBox() { return m_window->logic().state().ExerciseKind == 4 ? Item::PaintBox2 : Item::PaintBox1; }
    /// The face box's place in the window, as the pupil sees it.
    QImage seenAt(Item box) const;
    /// The face box's own drawing, whether its panel is seen or not.
    QImage drawnIn(Item box) const;
    /// What a screen reader hears of the face box.
    QString verdict(Item box) const { return m_window->display().widget(box)->accessibleName(); }
    void answer(bool right);
    void check(bool right);
    void expectNoFace(const QString &when);
    bool whileTheAboutWindowIsOpen(const std::function<void()> &whileOpen);

    testing::FakeClock m_clock{12 * 3600 * 1000, 1};
    std::unique_ptr<TFormatka4> m_window;
    std::unique_ptr<TFO_programie> m_about;
    std::unique_ptr<testing::DrivenTimers> m_timers;
    std::map<Item, QImage> m_restingPlace; // per face box, its panel shown, no face drawn yet
    std::map<Item, QImage> m_restingDrawing;
};

void FaceLifetimeTest::init()
{
    m_window = std::make_unique<TFormatka4>(&m_clock);
    m_about = std::make_unique<TFO_programie>();
    m_window->setAboutWindow(m_about.get());
    m_timers = std::make_unique<testing::DrivenTimers>(*m_window);
    QVERIFY(m_timers->tookOver());
    QVERIFY(testing::showActive(*m_window));

    for (const auto &[button, box] : {std::pair{Item::BitBtn1, Item::PaintBox1}, std::pair{Item::BitBtn6, Item::PaintBox2}}) {
        testing::clickWhereItLies(*m_window, button);
        m_restingPlace[box] = seenAt(box);
        m_restingDrawing[box] = drawnIn(box);
        QVERIFY(verdict(box).isEmpty());
    }
}

void FaceLifetimeTest::cleanup()
{
    m_timers.reset();
    m_window.reset();
    m_about.reset();
    m_restingPlace.clear();
    m_restingDrawing.clear();
}

QImage FaceLifetimeTest::seenAt(Item box) const
{
    const QWidget *widget = m_window->display().widget(box);
    return m_window->grab(QRect(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size())).toImage();
}

QImage FaceLifetimeTest::drawnIn(Item box) const
{
    return m_window->display().faceBox(box)->grab().toImage();
}

void FaceLifetimeTest::answer(bool right)
{
    WidgetDisplay &display = m_window->display();
    if (m_window->logic().state().ExerciseKind == 4) {
        display.setText(Item::MaskEdit6, right ? display.caption(Item::Label117) : "");
        display.setText(Item::MaskEdit7, right ? display.caption(Item::Label119) : "");
    } else {
        display.setText(Item::MaskEdit1, right ? m_window->logic().state().ExpectedAnswer : "");
    }
}

void FaceLifetimeTest::check(bool right)
{
    answer(right);
    testing::clickWhereItLies(*m_window, m_window->logic().state().ExerciseKind == 4 ? Item::BitBtn10 : Item::BitBtn4);
}

void FaceLifetimeTest::expectNoFace(const QString &when)
{
    const Item seen = currentFaceBox();
    QVERIFY2(seenAt(seen) == m_restingPlace.at(seen), qPrintable(u"a face at the box's place "_s + when));
    for (Item box : faceBoxes) {
        const QString name = QString::fromUtf8(nameOf(box));
        QVERIFY2(drawnIn(box) == m_restingDrawing.at(box), qPrintable(name + u" holds a face "_s + when));
        QVERIFY2(verdict(box).isEmpty(), qPrintable(name + u" says \""_s + verdict(box) + u"\" "_s + when));
    }
}

void FaceLifetimeTest::noFaceOutlivesItsTwoSeconds_data()
{
    QTest::addColumn<Item>("checkedLesson");
    QTest::addColumn<QList<Step>>("steps");
    using enum Item;
    QTest::newRow("lesson 1, then lesson 4") << BitBtn1 << QList{lessonAt(0, BitBtn6)};
    QTest::newRow("lesson 4, then lesson 1") << BitBtn6 << QList{lessonAt(0, BitBtn1)};
    QTest::newRow("lesson 3, then lesson 4") << BitBtn5 << QList{lessonAt(0, BitBtn6)};
    QTest::newRow("lesson 4, then lesson 6") << BitBtn6 << QList{lessonAt(0, BitBtn9)};
    QTest::newRow("lesson 1, lesson 4 and back") << BitBtn1 << QList{lessonAt(0, BitBtn6), lessonAt(200, BitBtn1)};
    QTest::newRow("lesson 4, lesson 2 and back") << BitBtn6 << QList{lessonAt(0, BitBtn2), lessonAt(200, BitBtn6)};
    QTest::newRow("lesson 5, then a check in lesson 4") << BitBtn7 << QList{lessonAt(0, BitBtn6), checkAt(100)};
    QTest::newRow("lesson 4, then a check in lesson 1") << BitBtn6 << QList{lessonAt(0, BitBtn1), checkAt(100)};
}

void FaceLifetimeTest::noFaceOutlivesItsTwoSeconds()
{
    QFETCH(Item, checkedLesson);
    QFETCH(QList<Step>, steps);
    for (int round = 0; round < 3; ++round) {
        for (int moment : moments) {
            const QString when = QStringLiteral("(step at %1 ms, round %2)").arg(moment).arg(round);
            testing::clickWhereItLies(*m_window, checkedLesson);
            m_timers->advance(550);
            const std::int64_t checked = m_timers->now();
            check(round % 2 == 0);
            std::int64_t lastCheck = checked; // a check starts the face over
            for (const Step &step : steps) {
                if (moment + step.after >= 2000)
                    break;
                m_timers->advance(checked + moment + step.after - m_timers->now());
                // The comparisons can see a face: there is one to see before the first step.
                if (moment >= 400 && &step == &steps.front()) {
                    QVERIFY2(seenAt(currentFaceBox()) != m_restingPlace.at(currentFaceBox()), qPrintable(when));
                    QVERIFY2(!verdict(currentFaceBox()).isEmpty(), qPrintable(when));
                }
                if (step.lessonButton) {
                    testing::clickWhereItLies(*m_window, *step.lessonButton);
                } else {
                    check(false);
                    lastCheck = m_timers->now();
                }
            }
            m_timers->advance(lastCheck + 2000 - m_timers->now());
            QCOMPARE(m_window->timers().settings(Timer::Timer2).interval, 0); // the face has ended
            expectNoFace(u"at the face's end "_s + when);
            m_timers->advance(500);
            expectNoFace(u"half a second later "_s + when);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

/// Clicks the About button and runs `whileOpen` inside the About window's modal run, then closes
/// the window, also when a check in `whileOpen` failed. False when the window never opened.
bool FaceLifetimeTest::whileTheAboutWindowIsOpen(const std::function<void()> &whileOpen)
{
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() != m_about.get())
            return;
        watch.stop();
        opened = true;
        whileOpen();
        m_about->reject();
    });
    watch.start();
    testing::clickWhereItLies(*m_window, Item::BitBtn11);
    return opened;
}

// The face goes on behind the About window, carried over to lesson 1's box, and ends there too.
void FaceLifetimeTest::aFaceEndsBehindTheAboutWindow()
{
    for (int round = 0; round < 3; ++round) {
        const QString when = QStringLiteral("(round %1)").arg(round);
        testing::clickWhereItLies(*m_window, Item::BitBtn6);
        m_timers->advance(550);
        const std::int64_t checked = m_timers->now();
        check(round % 2 == 0);
        m_timers->advance(500);
        testing::clickWhereItLies(*m_window, Item::BitBtn1);
        m_timers->advance(500);
        QVERIFY(whileTheAboutWindowIsOpen([&] {
            QVERIFY2(seenAt(Item::PaintBox1) != m_restingPlace.at(Item::PaintBox1), qPrintable(when));
            m_timers->advance(checked + 2000 - m_timers->now());
            expectNoFace(u"at the face's end, the About window open "_s + when);
        }));
        QVERIFY(!m_about->isVisible());
        expectNoFace(u"once the About window has closed "_s + when);
        if (QTest::currentTestFailed())
            return;
    }
}

/// The colours that only the other face's frames have: one of them in a box shows that face.
std::set<QRgb> coloursOnlyIn(ImageSet set)
{
    std::set<QRgb> own, other;
    for (int frame = 0; frame < faceFrameCount; ++frame)
        for (ImageSet s : {ImageSet::buzia1, ImageSet::buzia2}) {
            const QImage image = pictures::faceFrame(s, frame).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255)
                        (s == set ? own : other).insert(image.pixel(x, y));
        }
    std::set<QRgb> only;
    std::ranges::set_difference(own, other, std::inserter(only, only.end()));
    return only;
}

void FaceLifetimeTest::theFaceBesideAVerdictIsThatVerdictsFace_data()
{
    QTest::addColumn<Item>("lesson");
    QTest::addColumn<bool>("firstRight");
    QTest::addColumn<int>("moment"); // of the second check, after the first
    for (Item lesson : {Item::BitBtn1, Item::BitBtn6})
        for (bool firstRight : {true, false})
            for (int moment : {150, 500, 1000, 1850})
                QTest::addRow("lesson %d, %s then %s at %d ms", lesson == Item::BitBtn1 ? 1 : 4,
                              firstRight ? "right" : "wrong", firstRight ? "wrong" : "right", moment)
                    << lesson << firstRight << moment;
}

// A right answer and then a wrong one (or the other way round) within the face's two seconds: from
// the second check on, the face in the box is the second verdict's alone, and a screen reader
// hears that verdict of it; it runs its whole two seconds from the second check.
void FaceLifetimeTest::theFaceBesideAVerdictIsThatVerdictsFace()
{
    QFETCH(Item, lesson);
    QFETCH(bool, firstRight);
    QFETCH(int, moment);
    const bool secondRight = !firstRight;
    const std::set<QRgb> earlierFace = coloursOnlyIn(firstRight ? ImageSet::buzia1 : ImageSet::buzia2);
    const std::set<QRgb> laterFace = coloursOnlyIn(secondRight ? ImageSet::buzia1 : ImageSet::buzia2);
    QVERIFY(!earlierFace.empty() && !laterFace.empty());
    testing::clickWhereItLies(*m_window, lesson);
    const Item box = currentFaceBox();
    // Where the box holds a face: the pixels that differ from its drawing at rest.
    const QImage resting = m_restingDrawing.at(box).convertToFormat(QImage::Format_ARGB32);
    const auto shows = [&](const QImage &drawn, const std::set<QRgb> &colours) {
        const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (argb.pixel(x, y) != resting.pixel(x, y) && colours.contains(argb.pixel(x, y)))
                    return true;
        return false;
    };

    m_timers->advance(550);
    check(firstRight);
    m_timers->advance(moment);
    if (moment >= 500)
        QVERIFY2(shows(drawnIn(box), earlierFace), "the first verdict's face did not show");
    check(secondRight);
    const std::int64_t checked = m_timers->now();
    QCOMPARE(drawnIn(box), m_restingDrawing.at(box)); // wiped at once
    bool seen = false;
    while (m_timers->now() < checked + 1950) {
        m_timers->advance(50);
        const QImage drawn = drawnIn(box);
        QVERIFY2(!shows(drawn, earlierFace), qPrintable(u"the earlier verdict's face at "_s +
                                                        QString::number(m_timers->now() - checked) + u" ms"_s));
        QVERIFY(verdict(box).isEmpty() || verdict(box) == QString::fromUtf8(secondRight ? spoken::right : spoken::wrong));
        seen = seen || shows(drawn, laterFace);
    }
    QVERIFY2(seen, "the later verdict's face never showed");
    m_timers->advance(checked + 2000 - m_timers->now());
    expectNoFace(u"two seconds after the later check"_s);
}

ZARNILO_QT_TEST_MAIN(FaceLifetimeTest)

#include "FaceLifetimeTest.moc"
