// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the pupil meets it: the real widgets on the offscreen platform, clicked and
// typed into through the window, and looked at pixel by pixel where the look is the behaviour.

#include "FakeClock.h"
#include "QtTestMain.h"

#include "formatka4_Unit.h"
#include "FormDescription.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

using namespace zarnilo;

namespace {

/// Where a label lies and how large its designed caption is.
struct DesignedLabel {
    const char *name;
    const char *parent; // "window" or the panel it lies on
    int left, top, width, height;
};

// Every label of the main window, panel by panel in creation order, with its designed place and
// the size of its designed caption.
constexpr DesignedLabel designedLabels[] = {
    {"Label5", "window", 48, 48, 146, 19},
    {"Label6", "window", 46, 46, 146, 19},
    {"Label1", "Panel2", 13, 14, 282, 18},
    {"Label2", "Panel2", 53, 86, 210, 24},
    {"Label4", "Panel2", 13, 190, 34, 18},
    {"Label22", "Panel2", 130, 102, 11, 22},
    {"Label23", "Panel2", 143, 94, 14, 19},
    {"Label36", "Panel2", 165, 102, 11, 22},
    {"Label37", "Panel2", 202, 86, 11, 22},
    {"Label38", "Panel2", 189, 92, 44, 22},
    {"Label103", "Panel12", 13, 14, 280, 18},
    {"Label118", "Panel12", 13, 190, 34, 18},
    {"Label7", "Panel1", 53, 14, 277, 18},
    {"Label8", "Panel1", 85, 54, 164, 18},
    {"Label9", "Panel1", 149, 94, 36, 16},
    {"Label10", "Panel1", 253, 54, 9, 18},
    {"Label11", "Panel1", 269, 54, 18, 18},
    {"Label12", "Panel1", 287, 46, 14, 16},
    {"Label13", "Panel1", 85, 126, 164, 18},
    {"Label14", "Panel1", 253, 126, 9, 18},
    {"Label15", "Panel1", 269, 126, 18, 18},
    {"Label16", "Panel1", 288, 118, 18, 16},
    {"Label17", "Panel1", 37, 166, 276, 16},
    {"Label3", "Panel3", 13, 14, 346, 19},
    {"Label20", "Panel3", 53, 102, 204, 22},
    {"Label26", "Panel3", 21, 174, 173, 16},
    {"Label27", "Panel3", 37, 30, 294, 19},
    {"Label21", "Panel3", 263, 94, 9, 19},
    {"Label18", "Panel4", 29, 14, 317, 19},
    {"Label19", "Panel4", 98, 86, 11, 22},
    {"Label24", "Panel4", 111, 78, 14, 19},
    {"Label25", "Panel4", 133, 86, 11, 22},
    {"Label28", "Panel4", 157, 76, 22, 22},
    {"Label29", "Panel4", 162, 70, 11, 22},
    {"Label30", "Panel4", 162, 104, 11, 22},
    {"Label31", "Panel4", 175, 99, 9, 19},
    {"Label32", "Panel4", 197, 86, 11, 22},
    {"Label33", "Panel4", 234, 70, 11, 22},
    {"Label35", "Panel4", 226, 104, 33, 22},
    {"Label34", "Panel4", 221, 76, 44, 22},
    {"Label43", "Panel5", 114, 68, 11, 22},
    {"Label41", "Panel5", 154, 76, 11, 22},
    {"Label44", "Panel5", 112, 68, 11, 22},
    {"Label48", "Panel5", 154, 76, 11, 22},
    {"Label39", "Panel5", 21, 14, 335, 19},
    {"Label40", "Panel5", 98, 94, 15, 32},
    {"Label42", "Panel5", 133, 94, 16, 32},
    {"Label45", "Panel5", 114, 88, 11, 22},
    {"Label46", "Panel5", 202, 88, 11, 22},
    {"Label47", "Panel5", 186, 94, 15, 32},
    {"Label49", "Panel5", 164, 92, 8, 32},
    {"Label50", "Panel5", 170, 92, 8, 32},
    {"Label51", "Panel5", 175, 76, 8, 32},
    {"Label52", "Panel5", 181, 52, 45, 32},
    {"Label57", "Panel6", 21, 14, 169, 19},
    {"Label53", "Panel6", 74, 152, 11, 22},
    {"Label54", "Panel6", 87, 147, 9, 19},
    {"Label55", "Panel6", 69, 124, 22, 22},
    {"Label59", "Panel6", 87, 62, 18, 19},
    {"Label60", "Panel6", 74, 70, 11, 22},
    {"Label61", "Panel6", 122, 70, 11, 22},
    {"Label62", "Panel6", 135, 62, 18, 19},
    {"Label63", "Panel6", 109, 62, 5, 22},
    {"Label64", "Panel6", 162, 70, 27, 22},
    {"Label65", "Panel6", 191, 62, 53, 19},
    {"Label58", "Panel6", 250, 70, 27, 22},
    {"Label66", "Panel6", 279, 62, 18, 19},
    {"Label67", "Panel6", 74, 120, 11, 22},
    {"Label68", "Panel6", 87, 115, 9, 19},
    {"Label56", "Panel6", 106, 134, 27, 22},
    {"Label69", "Panel6", 135, 126, 31, 19},
    {"Label70", "Panel6", 170, 134, 27, 22},
    {"Label71", "Panel6", 199, 126, 18, 19},
    {"Label72", "Panel7", 21, 14, 169, 19},
    {"Label76", "Panel7", 87, 62, 9, 19},
    {"Label77", "Panel7", 74, 70, 11, 22},
    {"Label78", "Panel7", 122, 70, 11, 22},
    {"Label79", "Panel7", 135, 62, 9, 19},
    {"Label80", "Panel7", 109, 62, 5, 22},
    {"Label81", "Panel7", 162, 70, 27, 22},
    {"Label82", "Panel7", 247, 62, 9, 19},
    {"Label83", "Panel7", 205, 62, 5, 22},
    {"Label84", "Panel7", 218, 70, 11, 22},
    {"Label73", "Panel7", 74, 126, 43, 22},
    {"Label74", "Panel7", 98, 118, 9, 19},
    {"Label75", "Panel7", 114, 110, 9, 19},
    {"Label85", "Panel7", 130, 126, 27, 22},
    {"Label86", "Panel7", 159, 118, 13, 19},
    {"Label87", "Panel7", 168, 110, 5, 22},
    {"Label88", "Panel7", 186, 70, 11, 22},
    {"Label89", "Panel7", 234, 70, 6, 22},
    {"Label90", "Panel7", 178, 118, 9, 19},
    {"Label91", "Panel7", 194, 126, 27, 22},
    {"Label92", "Panel7", 223, 118, 18, 19},
    {"Label93", "Panel8", 50, 46, 11, 22},
    {"Label94", "Panel8", 71, 38, 9, 19},
    {"Label95", "Panel8", 85, 38, 5, 22},
    {"Label96", "Panel8", 98, 46, 11, 22},
    {"Label97", "Panel8", 119, 38, 9, 19},
    {"Label98", "Panel8", 138, 46, 16, 22},
    {"Label102", "Panel8", 215, 38, 9, 19},
    {"Label104", "Panel9", 138, 54, 27, 22},
    {"Label99", "Panel9", 82, 55, 43, 22},
    {"Label100", "Panel9", 106, 50, 9, 19},
    {"Label101", "Panel9", 122, 42, 9, 19},
    {"Label105", "Panel10", 138, 54, 27, 22},
    {"Label106", "Panel10", 106, 40, 11, 22},
    {"Label107", "Panel10", 101, 44, 22, 22},
    {"Label108", "Panel10", 119, 35, 9, 19},
    {"Label109", "Panel10", 119, 67, 9, 19},
    {"Label110", "Panel10", 106, 72, 11, 22},
    {"Label111", "Panel11", 58, 46, 11, 22},
    {"Label112", "Panel11", 71, 38, 9, 19},
    {"Label113", "Panel11", 93, 38, 5, 22},
    {"Label114", "Panel11", 106, 46, 11, 22},
    {"Label115", "Panel11", 119, 38, 9, 19},
    {"Label116", "Panel11", 138, 46, 27, 22},
    {"Label117", "Panel12", 112, 68, 11, 22},
    {"Label119", "Panel12", 114, 88, 11, 22},
    {"Label120", "Panel12", 98, 94, 15, 32},
    {"Label121", "Panel12", 133, 94, 16, 32},
    {"Label122", "Panel12", 154, 76, 11, 22},
    {"Label123", "Panel12", 164, 92, 8, 32},
    {"Label124", "Panel12", 175, 76, 8, 32},
    {"Label125", "Panel12", 181, 52, 45, 32},
    {"Label126", "Panel12", 182, 92, 15, 32},
    {"Label128", "Panel12", 114, 68, 11, 22},
    {"Label129", "Panel12", 170, 92, 8, 32},
};

/// Whether the test runs where fontconfig finds no font of the machine's own (the test's
/// environment says so), so that every label is measured in the font the program ships.
bool onlyTheShippedFont()
{
    return qgetenv("ZARNILO_TEST_FONTS") == "shipped only";
}

constexpr QRgb rgb(form::Rgb colour) { return colour.value; }
QRgb colourAt(const QImage &image, QPoint point) { return image.pixel(point) & 0xFFFFFF; }

const QStringList subPanels{"Panel8", "Panel9", "Panel10", "Panel11"};

std::optional<Item> itemNamed(const QString &name)
{
    for (int i = 0; i < itemCount; ++i)
        if (QString::fromUtf8(nameOf(static_cast<Item>(i))) == name)
            return static_cast<Item>(i);
    return std::nullopt;
}

/// A number as the task line writes it, as digits × 10^exponent with no zero at either end of the
/// digits: "12340" is 1234 × 10^1, "0,001" is 1 × 10^-3. Either decimal separator is understood.
struct DecimalNumber {
    QString digits;
    int exponent = 0;
};

DecimalNumber decimalNumber(const QString &text)
{
    const qsizetype separator = text.indexOf(QRegularExpression(QStringLiteral("[,.]")));
    const QString fraction = separator < 0 ? QString() : text.mid(separator + 1);
    DecimalNumber number{(separator < 0 ? text : text.left(separator)) + fraction, -static_cast<int>(fraction.size())};
    while (number.digits.startsWith(u'0'))
        number.digits.remove(0, 1);
    while (number.digits.endsWith(u'0')) {
        number.digits.chop(1);
        ++number.exponent;
    }
    return number;
}

/// What the pupil has to type for the task on screen, where, and what the answer label shows when
/// the answer is wrong.
struct PupilAnswer {
    QList<QPair<QString, QString>> edits; // edit, right text
    QString tick;
    QString answerLabel;
    QString shownWhenWrong;
    /// Whether the verdicts on this task tell a right reading of it from a slip: its answer
    /// changes when its two numbers swap (5^(3/3), 3^5 / 3^5 and 2^4 = 4^2 do not) or when either
    /// changes (a zero in a product hides the other number).
    bool telling = true;
};

} // namespace

class MainWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFixedAndTitled();
    void everyLabelHasADesignedPlace();
    void labelGeometry_data();
    void labelGeometry();
    void stacking_data();
    void stacking();
    void tabOrder_data();
    void tabOrder();
    void fourthCharacterIsRefused_data();
    void fourthCharacterIsRefused();
    void pupilRoundTrip_data();
    void pupilRoundTrip();
    void subPanelEditsMirrorIntoTheAnswerEdit_data();
    void subPanelEditsMirrorIntoTheAnswerEdit();
    void panelHatch_data();
    void panelHatch();
    void subPanelHatchContinuesPanel2s_data();
    void subPanelHatchContinuesPanel2s();
    void headingShadowLiesTwoPixelsBelowAndRight();
    void shownSubPanelCoversLabel2_data();
    void shownSubPanelCoversLabel2();
    void lesson2WritesTheSeparatorOfTheRegionalSettings();

private:
    QWidget *item(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    QString text(const QString &label) const { return qobject_cast<QLabel *>(item(label))->text(); }
    int number(const QString &label) const { return text(label).toInt(); }

    void showOnScreen();
    void showOnly(const QStringList &items);
    bool isOnTop(QWidget *target) const;
    bool clickOnScreen(QWidget *target);
    void type(const QString &text);
    void erase();
    void readTask(int kind, PupilAnswer &answer);

    testing::FakeClock m_clock{12 * 3600 * 1000, 1};
    std::unique_ptr<TFormatka4> m_window;
};

void MainWindowTest::init()
{
    m_window = std::make_unique<TFormatka4>();
}

void MainWindowTest::cleanup()
{
    m_window.reset();
}

void MainWindowTest::showOnScreen()
{
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

/// Shows the listed panels and hides the sub-panels that are not listed (the form creates all four
/// shown; a lesson keeps at most one of them).
void MainWindowTest::showOnly(const QStringList &items)
{
    for (const QString &subPanel : subPanels)
        item(subPanel)->setVisible(items.contains(subPanel));
    for (const QString &name : items)
        item(name)->show();
}

/// Whether the target is what the pupil's pointer meets at the target's middle.
bool MainWindowTest::isOnTop(QWidget *target) const
{
    const QPoint middle = target->mapTo(m_window.get(), target->rect().center());
    QWidget *onTop = m_window->childAt(middle);
    if (onTop == target)
        return true;
    qWarning("%s lies under %s", qPrintable(target->objectName()),
             onTop ? qPrintable(onTop->objectName()) : "nothing");
    return false;
}

/// Clicks the window where the target is, as the pupil would: the click goes to whatever lies on
/// top there.
bool MainWindowTest::clickOnScreen(QWidget *target)
{
    if (!target->isVisible() || !isOnTop(target))
        return false;
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(m_window.get(), target->rect().center()));
    return true;
}

/// Types on the keyboard, into whatever has the focus.
void MainWindowTest::type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(m_window->windowHandle(), c.toLatin1());
}

void MainWindowTest::erase()
{
    QTest::keyClick(m_window->windowHandle(), Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Backspace);
}

void MainWindowTest::windowIsFixedAndTitled()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zarnilo"));
    QCOMPARE(m_window->size(), QSize(731, 489));
    QCOMPARE(m_window->minimumSize(), QSize(731, 489));
    QCOMPARE(m_window->maximumSize(), QSize(731, 489));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::everyLabelHasADesignedPlace()
{
    QSet<QString> onTheWindow;
    for (const QLabel *label : m_window->findChildren<QLabel *>())
        onTheWindow.insert(label->objectName());
    QSet<QString> designed;
    for (const DesignedLabel &label : designedLabels)
        designed.insert(QString::fromLatin1(label.name));
    QCOMPARE(onTheWindow, designed);
}

void MainWindowTest::labelGeometry_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("designed");
    for (const DesignedLabel &label : designedLabels)
        QTest::newRow(label.name) << QString::fromLatin1(label.parent)
                                  << QRect(label.left, label.top, label.width, label.height);
}

// A label is as wide as its caption advances in its font and exactly as high as the design's line
// for the font. The shipped font gives every designed width exactly; a font of the system's own
// may be a pixel off either way, which is within the design's measure.
void MainWindowTest::labelGeometry()
{
    QFETCH(QString, parent);
    QFETCH(QRect, designed);
    auto *label = qobject_cast<QLabel *>(item(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(label);
    QCOMPARE(label->parentWidget() == m_window.get() ? QStringLiteral("window") : label->parentWidget()->objectName(),
             parent);
    QCOMPARE(label->pos(), designed.topLeft());
    QCOMPARE(label->height(), designed.height());
    if (onlyTheShippedFont()) {
        const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
        for (const QString &family : QFontDatabase::families())
            QVERIFY2(generic.contains(family) || family == QStringLiteral("Liberation Sans"),
                     qPrintable(family + QStringLiteral(" is installed")));
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->width(), designed.width());
        return;
    }
    QVERIFY2(qAbs(label->width() - designed.width()) <= 1,
             qPrintable(QStringLiteral("%1 px wide, designed %2").arg(label->width()).arg(designed.width())));
}

void MainWindowTest::stacking_data()
{
    QTest::addColumn<QStringList>("shown"); // shown in this order: showing never raises an item
    QTest::addColumn<QPoint>("at");         // in the window
    QTest::addColumn<QString>("onTop");

    const QPoint explanationSlot(344 + 184, 48 + 100);
    QTest::newRow("Panel7 over Panel6") << QStringList{"Panel7", "Panel6"} << explanationSlot << "Panel7";
    QTest::newRow("Panel1 over Panel6 and Panel7")
        << QStringList{"Panel1", "Panel7", "Panel6"} << explanationSlot << "Panel1";
    QTest::newRow("Panel3 over Panel1") << QStringList{"Panel3", "Panel1"} << explanationSlot << "Panel3";
    QTest::newRow("Panel4 over Panel3") << QStringList{"Panel4", "Panel3"} << explanationSlot << "Panel4";
    QTest::newRow("Panel5 over Panel4") << QStringList{"Panel5", "Panel4"} << explanationSlot << "Panel5";

    // Panel12 covers Panel2 whole: even its tick button, where Panel12 has its own.
    QTest::newRow("Panel12 over Panel2") << QStringList{"Panel12", "Panel2"} << QPoint(344 + 20, 256 + 100)
                                         << "Panel12";
    QTest::newRow("Panel12's tick over Panel2's")
        << QStringList{"Panel12", "Panel2"} << QPoint(344 + 272 + 20, 256 + 184 + 16) << "BitBtn10";

    // MaskEdit1 at its start place lies wholly under every sub-panel.
    const QPoint answerEdit(344 + 192 + 20, 256 + 120 + 13);
    for (const QString &subPanel : subPanels)
        QTest::addRow("%s over MaskEdit1", qPrintable(subPanel))
            << QStringList{"Panel2", subPanel} << answerEdit << subPanel;
    QTest::newRow("MaskEdit1 without a sub-panel") << QStringList{"Panel2"} << answerEdit << "MaskEdit1";
    QTest::newRow("sub-panels Panel10, Panel11, Panel8, Panel9 from bottom to top")
        << QStringList{"Panel2", "Panel9", "Panel8", "Panel11", "Panel10"} << QPoint(344 + 100, 256 + 140)
        << "Panel9";
    QTest::newRow("Panel11 over Panel10")
        << QStringList{"Panel2", "Panel11", "Panel10"} << QPoint(344 + 100, 256 + 150) << "Panel11";
}

void MainWindowTest::stacking()
{
    QFETCH(QStringList, shown);
    QFETCH(QPoint, at);
    QFETCH(QString, onTop);
    showOnScreen();
    showOnly(shown);

    QWidget *top = m_window->childAt(at);
    QVERIFY(top);
    QWidget *expected = item(onTop);
    QVERIFY2(top == expected || expected->isAncestorOf(top),
             qPrintable(QStringLiteral("%1 is on top").arg(top->objectName())));
}

void MainWindowTest::tabOrder_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("path"); // from BitBtn1 round to the last stop before BitBtn1 again

    const QStringList lessons{"BitBtn2", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn9"};
    const QStringList panel2{"BitBtn3", "MaskEdit1", "BitBtn4"};
    const QStringList panel12{"BitBtn8", "MaskEdit6", "BitBtn10", "MaskEdit7"};

    QTest::newRow("no lesson") << QStringList{} << QStringList{"BitBtn1"} + lessons + QStringList{"BitBtn11"};
    QTest::newRow("Panel2") << QStringList{"Panel2"}
                            << QStringList{"BitBtn1"} + panel2 + lessons + QStringList{"BitBtn11"};
    // What lies under a shown panel is skipped: MaskEdit1 under a sub-panel, all of Panel2 under Panel12.
    QTest::newRow("Panel2 with Panel10")
        << QStringList{"Panel2", "Panel10"}
        << QStringList{"BitBtn1", "BitBtn3", "BitBtn4", "MaskEdit4"} + lessons + QStringList{"BitBtn11"};
    QTest::newRow("Panel2 and Panel12") << QStringList{"Panel2", "Panel12"}
                                        << QStringList{"BitBtn1"} + lessons + panel12 + QStringList{"BitBtn11"};
    QTest::newRow("every panel")
        << QStringList{"Panel2", "Panel8", "Panel9", "Panel10", "Panel11", "Panel12"}
        << QStringList{"BitBtn1"} + lessons + panel12 + QStringList{"BitBtn11"};
}

void MainWindowTest::tabOrder()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, path);
    showOnScreen();
    // The window opens with the focus on the first stop, once it is active.
    QTRY_COMPARE(QApplication::focusWidget(), item("BitBtn1"));
    // Through the window's display, as the lesson logic shows panels.
    for (const QString &subPanel : subPanels)
        if (!shown.contains(subPanel))
            m_window->display().hide(*itemNamed(subPanel));
    for (const QString &name : shown)
        m_window->display().show(*itemNamed(name));

    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < path.size(); ++i) {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, path + QStringList{"BitBtn1"});

    QTest::keyClick(m_window->windowHandle(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), path.last());
}

void MainWindowTest::fourthCharacterIsRefused_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("digits") << "MaskEdit1"
                            << "1234"
                            << "123";
    QTest::newRow("a minus sign") << "MaskEdit2"
                                  << "-125"
                                  << "-12";
    QTest::newRow("letters") << "MaskEdit3"
                             << "abcd"
                             << "abc";
    QTest::newRow("Polish letters") << "MaskEdit4"
                                    << "żółć"
                                    << "żół";
    QTest::newRow("signs and a blank") << "MaskEdit5"
                                       << "+ 0x"
                                       << "+ 0";
    QTest::newRow("under the root") << "MaskEdit6"
                                    << "9999"
                                    << "999";
    QTest::newRow("the root's index") << "MaskEdit7"
                                      << "x-y+"
                                      << "x-y";
}

void MainWindowTest::fourthCharacterIsRefused()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    showOnScreen();
    auto *answerEdit = qobject_cast<QLineEdit *>(item(edit));
    QVERIFY(answerEdit);
    showOnly({"Panel2", "Panel12", answerEdit->parentWidget()->objectName()});
    answerEdit->setFocus();

    // Each character as the keyboard gives it, Polish letters included.
    const auto typeInto = [answerEdit](const QString &text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, answerEdit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    typeInto(typed);
    QCOMPARE(answerEdit->text(), kept);
    // Nor at the start: the three characters stay as they are.
    QTest::keyClick(answerEdit, Qt::Key_Home);
    typeInto(typed.right(1));
    QCOMPARE(answerEdit->text(), kept);
}

void MainWindowTest::pupilRoundTrip_data()
{
    QTest::addColumn<QString>("lessonButton");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("subPanel"); // the task template drawn, where the lesson has two
    QTest::newRow("lesson 1, powers of ten") << "BitBtn1" << 1 << QString();
    QTest::newRow("lesson 2, changing the exponent") << "BitBtn2" << 2 << QString();
    QTest::newRow("lesson 3, negative exponents") << "BitBtn5" << 3 << QString();
    QTest::newRow("lesson 4, rational exponents") << "BitBtn6" << 4 << QString();
    QTest::newRow("lesson 5, product of powers") << "BitBtn7" << 5 << "Panel11";
    QTest::newRow("lesson 5, quotient of powers") << "BitBtn7" << 5 << "Panel10";
    QTest::newRow("lesson 6, power of a power") << "BitBtn9" << 6 << "Panel9";
    QTest::newRow("lesson 6, product with one exponent") << "BitBtn9" << 6 << "Panel8";
}

/// Reads the task as the pupil sees it and works out the answer by the lesson's rule.
void MainWindowTest::readTask(int kind, PupilAnswer &answer)
{
    answer.tick = "BitBtn4";
    answer.answerLabel = "Label4";
    const auto answerOnPanel2 = [&](const QString &edit, int right) {
        answer.edits = {{edit, QString::number(right)}};
        answer.shownWhenWrong = "Odp:  " + QString::number(right);
    };
    const auto shownSubPanels = [&] {
        QStringList shown;
        for (const QString &subPanel : subPanels)
            if (item(subPanel)->isVisible())
                shown << subPanel;
        return shown;
    };

    switch (kind) {
    case 1: { // "1000 = 10" or "0,001 = 10": the number is 10 to the power of the answer
        QVERIFY(shownSubPanels().isEmpty());
        const QStringList sides = text("Label2").split(" = ");
        QCOMPARE(sides.size(), 2);
        QCOMPARE(sides[1], QStringLiteral("10"));
        const DecimalNumber number = decimalNumber(sides[0]);
        QCOMPARE(number.digits, QStringLiteral("1"));
        answerOnPanel2("MaskEdit1", number.exponent);
        break;
    }
    case 2: { // "12,34 = 12340 x 10": the left side is the right side times 10 to the answer
        QVERIFY(shownSubPanels().isEmpty());
        const QStringList sides = text("Label2").split(" = ");
        QCOMPARE(sides.size(), 2);
        QVERIFY(sides[1].endsWith(" x 10"));
        const DecimalNumber left = decimalNumber(sides[0]);
        const DecimalNumber right = decimalNumber(sides[1].chopped(5));
        QCOMPARE(left.digits, right.digits);
        answerOnPanel2("MaskEdit1", left.exponent - right.exponent);
        break;
    }
    case 3: { // a to the power -n = 1 over a to the power n
        QVERIFY(item("Label22")->isVisible() && item("Label23")->isVisible() && !item("Label2")->isVisible());
        QVERIFY(text("Label23").startsWith(u'-'));
        const auto power = [](int base, int exponent) {
            int value = 1;
            for (int i = 0; i < exponent; ++i)
                value *= base;
            return value;
        };
        const int a = number("Label22"), n = -number("Label23");
        answerOnPanel2("MaskEdit1", power(a, n));
        answer.telling = power(a, n) != power(n, a);
        break;
    }
    case 4: { // 5 to the power p/q = the q-th root of 5 to the power p
        answer.tick = "BitBtn10";
        answer.answerLabel = "Label118";
        answer.edits = {{"MaskEdit6", text("Label117")}, {"MaskEdit7", text("Label119")}};
        answer.shownWhenWrong = "Odp:  " + text("Label119") + ", " + text("Label117");
        answer.telling = text("Label117") != text("Label119");
        break;
    }
    case 5: {
        const QStringList shown = shownSubPanels();
        QCOMPARE(shown.size(), 1);
        if (shown[0] == "Panel11") // 5^a · 5^b = 5^(a + b)
            answerOnPanel2("MaskEdit5", number("Label112") + number("Label115"));
        else if (shown[0] == "Panel10") { // 3^a / 3^b = 3^(a - b)
            answerOnPanel2("MaskEdit4", number("Label108") - number("Label109"));
            answer.telling = number("Label108") != number("Label109");
        } else
            QFAIL(qPrintable(shown[0] + " shows in lesson 5"));
        break;
    }
    case 6: {
        const QStringList shown = shownSubPanels();
        QCOMPARE(shown.size(), 1);
        if (shown[0] == "Panel9") { // (2^a)^b = 2^(a · b)
            answerOnPanel2("MaskEdit3", number("Label100") * number("Label101"));
            answer.telling = number("Label100") != 0 && number("Label101") != 0;
        } else if (shown[0] == "Panel8") { // a^3 · b^3 = (a · b)^3
            answerOnPanel2("MaskEdit2", number("Label93") * number("Label96"));
            answer.telling = number("Label93") != 0 && number("Label96") != 0;
        } else
            QFAIL(qPrintable(shown[0] + " shows in lesson 6"));
        break;
    }
    default: QFAIL("no such lesson");
    }
}

// Choose the lesson, read the task, type the right answer and tick: the answer label empties.
// Type a wrong one and tick: the label shows the right answer after "Odp:" and two blanks.
void MainWindowTest::pupilRoundTrip()
{
    QFETCH(QString, lessonButton);
    QFETCH(int, kind);
    QFETCH(QString, subPanel);
    // A clock that moves on at every reading, so that the lesson draws anew each time it is chosen.
    m_window = std::make_unique<TFormatka4>(&m_clock);
    showOnScreen();

    // Drawn again until the sub-panel shows with a task that tells right from wrong.
    PupilAnswer answer;
    for (int draw = 0; draw < 64 && answer.edits.isEmpty(); ++draw) {
        QVERIFY(clickOnScreen(item(lessonButton)));
        if (!subPanel.isEmpty() && !item(subPanel)->isVisible())
            continue;
        QCOMPARE(int(m_window->logic().state().ExerciseKind), kind);
        PupilAnswer drawn;
        readTask(kind, drawn);
        if (QTest::currentTestFailed())
            return;
        if (drawn.telling)
            answer = drawn;
    }
    QVERIFY2(!answer.edits.isEmpty(), qPrintable(subPanel + " never drawn with a telling task"));

    for (const auto &[edit, right] : answer.edits) {
        QVERIFY(clickOnScreen(item(edit)));
        QCOMPARE(QApplication::focusWidget(), item(edit));
        type(right);
        QCOMPARE(qobject_cast<QLineEdit *>(item(edit))->text(), right);
    }
    auto *answerLabel = qobject_cast<QLabel *>(item(answer.answerLabel));
    QCOMPARE(answerLabel->text(), QString()); // the lesson command empties it
    QVERIFY(clickOnScreen(item(answer.tick)));
    QCOMPARE(answerLabel->text(), QString());

    const auto &[firstEdit, firstRight] = answer.edits.first();
    QVERIFY(clickOnScreen(item(firstEdit)));
    erase();
    type(firstRight == "0" ? "1" : "0");
    QVERIFY(clickOnScreen(item(answer.tick)));
    QCOMPARE(answerLabel->text(), answer.shownWhenWrong);
}

void MainWindowTest::subPanelEditsMirrorIntoTheAnswerEdit_data()
{
    QTest::addColumn<QString>("subPanel");
    QTest::addColumn<QString>("edit");
    QTest::newRow("Panel8") << "Panel8"
                            << "MaskEdit2";
    QTest::newRow("Panel9") << "Panel9"
                            << "MaskEdit3";
    QTest::newRow("Panel10") << "Panel10"
                             << "MaskEdit4";
    QTest::newRow("Panel11") << "Panel11"
                             << "MaskEdit5";
}

// What the pupil types into a sub-panel's edit is what the tick button judges: it reaches the
// answer edit at every keystroke, and the edits of the other sub-panels stay as they were.
void MainWindowTest::subPanelEditsMirrorIntoTheAnswerEdit()
{
    QFETCH(QString, subPanel);
    QFETCH(QString, edit);
    showOnScreen();
    showOnly({"Panel2", subPanel});
    const auto textOf = [this](const QString &name) { return qobject_cast<QLineEdit *>(item(name))->text(); };

    QVERIFY(clickOnScreen(item(edit)));
    type("-4");
    QCOMPARE(textOf("MaskEdit1"), QStringLiteral("-4"));
    type("2");
    QCOMPARE(textOf("MaskEdit1"), QStringLiteral("-42"));
    for (const QString other : {"MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5"})
        if (other != edit)
            QCOMPARE(textOf(other), QString());
}

void MainWindowTest::panelHatch_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QRect>("area");   // an area of the panel where nothing but the hatch lies
    QTest::addColumn<QPoint>("along"); // one step along a hatch line

    const QPoint falling(1, 1), rising(1, -1), horizontal(1, 0);
    const QRect explanationArea(300, 100, 60, 90);
    QTest::newRow("Panel1") << "Panel1" << explanationArea << falling;
    QTest::newRow("Panel3") << "Panel3" << explanationArea << horizontal;
    QTest::newRow("Panel4") << "Panel4" << explanationArea << rising;
    QTest::newRow("Panel5") << "Panel5" << explanationArea << rising;
    QTest::newRow("Panel6") << "Panel6" << explanationArea << rising;
    QTest::newRow("Panel7") << "Panel7" << explanationArea << rising;
    QTest::newRow("Panel2") << "Panel2" << QRect(290, 40, 70, 130) << falling;
    QTest::newRow("Panel12") << "Panel12" << QRect(240, 40, 120, 130) << falling;
    QTest::newRow("sub-panel Panel9") << "Panel9" << QRect(225, 70, 65, 30) << falling;
}

// Thin lines of the panel hatch colour on the panel colour, 8 pixels apart, in the panel's direction.
void MainWindowTest::panelHatch()
{
    QFETCH(QString, panel);
    QFETCH(QRect, area);
    QFETCH(QPoint, along);
    showOnScreen();
    showOnly(panel == "Panel9" ? QStringList{"Panel2", panel} : QStringList{panel});
    const QImage image = item(panel)->grab().toImage();

    const QRgb line = rgb(form::panelHatchColour), ground = rgb(form::panelColour);
    int lines = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = colourAt(image, {x, y});
            QVERIFY2(colour == line || colour == ground,
                     qPrintable(QStringLiteral("#%1 at %2, %3").arg(colour, 6, 16, QChar(u'0')).arg(x).arg(y)));
            if (colour != line)
                continue;
            ++lines;
            const QPoint next = QPoint(x, y) + along;
            if (area.contains(next))
                QVERIFY2(colourAt(image, next) == line, qPrintable(QStringLiteral("the line at %1, %2 breaks off").arg(x).arg(y)));
        }
    QVERIFY(lines > 0);

    // Across the lines, one pixel in every 8 is a line's: rows of diagonals, columns of horizontals.
    const bool horizontalLines = along.y() == 0;
    const int runs = horizontalLines ? area.width() : area.height();
    const int length = horizontalLines ? area.height() : area.width();
    for (int run = 0; run < runs; ++run)
        for (int from = 0; from + 8 <= length; from += 8) {
            int count = 0;
            for (int i = from; i < from + 8; ++i) {
                const QPoint p = horizontalLines ? QPoint(area.left() + run, area.top() + i)
                                                 : QPoint(area.left() + i, area.top() + run);
                count += colourAt(image, p) == line;
            }
            QCOMPARE(count, 1);
        }
}

void MainWindowTest::subPanelHatchContinuesPanel2s_data()
{
    QTest::addColumn<QString>("subPanel");
    for (const QString &subPanel : subPanels)
        QTest::newRow(qPrintable(subPanel)) << subPanel;
}

// Where a sub-panel shows only its hatch, Panel2 looks the same with the sub-panel as without it.
void MainWindowTest::subPanelHatchContinuesPanel2s()
{
    QFETCH(QString, subPanel);
    showOnScreen();
    showOnly({"Panel2"});
    QWidget *panel2 = item("Panel2");
    const QRect hatchOnly = QRect(230, 70, 60, 30).translated(item(subPanel)->pos());
    const QImage without = panel2->grab(hatchOnly).toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x)
            colours.insert(colourAt(without, {x, y}));
    QCOMPARE(colours, (QSet<QRgb>{rgb(form::panelHatchColour), rgb(form::panelColour)}));

    item(subPanel)->show();
    QCOMPARE(panel2->grab(hatchOnly).toImage().convertToFormat(QImage::Format_RGB32), without);
}

// The heading is black, with a light copy of it 2 pixels lower and further right showing from
// under it. The heading and its copy are also looked at alone, each with the other hidden.
void MainWindowTest::headingShadowLiesTwoPixelsBelowAndRight()
{
    showOnScreen();
    QWidget *shadow = item("Label5");
    QWidget *heading = item("Label6");
    const auto grabHeading = [this] {
        return m_window->grab(QRect(40, 40, 170, 40)).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage seen = grabHeading();
    heading->hide();
    const QImage shadowAlone = grabHeading();
    shadow->hide();
    const QImage background = grabHeading();
    heading->show();
    const QImage headingAlone = grabHeading();
    shadow->show();

    const QRgb black = 0x000000, light = rgb(form::headingShadowColour);
    const auto isDark = [](QRgb colour) { return qMax(qMax(qRed(colour), qGreen(colour)), qBlue(colour)) < 48; };
    const QPoint offset(2, 2);
    const QRect area(QPoint(), seen.size());
    int headingPixels = 0, shadowPixels = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QPoint p(x, y);
            const QString where = QStringLiteral(" at %1, %2").arg(x + 40).arg(y + 40);
            if (colourAt(headingAlone, p) == black) { // wholly inside a letter of the heading
                ++headingPixels;
                QVERIFY2(colourAt(seen, p) == black, qPrintable("the shadow lies over the heading" + where));
                if (area.contains(p + offset))
                    QVERIFY2(colourAt(shadowAlone, p + offset) == light, qPrintable("no shadow below right" + where));
            }
            // Against a background this close to it, a pixel nearly covered by the shadow's letter
            // already takes the shadow's colour exactly; the heading's pixel is then nearly black.
            if (colourAt(shadowAlone, p) == light) {
                ++shadowPixels;
                QVERIFY2(area.contains(p - offset) && isDark(headingAlone.pixel(p - offset)),
                         qPrintable("a shadow without its letter above left" + where));
            }
            if (colourAt(headingAlone, p) == colourAt(background, p)) // the heading leaves this pixel alone
                QVERIFY2(colourAt(seen, p) == colourAt(shadowAlone, p), qPrintable("the shadow does not show" + where));
        }
    QVERIFY(headingPixels > 30);
    QVERIFY(shadowPixels > 30);
}

void MainWindowTest::shownSubPanelCoversLabel2_data()
{
    QTest::addColumn<QString>("subPanel");
    for (const QString &subPanel : subPanels)
        QTest::newRow(qPrintable(subPanel)) << subPanel;
}

// What the pupil sees where Label2 lies is the sub-panel, not the task line below it.
void MainWindowTest::shownSubPanelCoversLabel2()
{
    QFETCH(QString, subPanel);
    showOnScreen();
    showOnly({"Panel2"});
    QWidget *panel2 = item("Panel2");
    QWidget *label2 = item("Label2");
    QWidget *cover = item(subPanel);
    QVERIFY(label2->isVisible());

    const QImage uncovered = panel2->grab(label2->geometry()).toImage();
    int black = 0;
    for (int y = 0; y < uncovered.height(); ++y)
        for (int x = 0; x < uncovered.width(); ++x)
            black += colourAt(uncovered, {x, y}) == 0x000000;
    QVERIFY(black > 50); // the task line shows while no sub-panel does

    cover->show();
    QVERIFY(label2->isVisible());
    const QImage covered = panel2->grab(label2->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage subPanelAlone =
        cover->grab(label2->geometry().translated(-cover->pos())).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(covered, subPanelAlone);
}

// The tasks of lesson 2 write their numbers with the region's decimal separator, read again when
// the settings change; lesson 1's "0," is the lesson's own and stays a comma.
void MainWindowTest::lesson2WritesTheSeparatorOfTheRegionalSettings()
{
    const QLocale before;
    const auto useRegion = [this](QLocale::Language language) {
        QLocale::setDefault(QLocale(language));
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(m_window.get(), &change);
    };
    // The separators that twenty lesson 2 tasks write between digits.
    const auto separatorsSeen = [this] {
        QSet<QChar> seen;
        QTest::mouseClick(qobject_cast<QPushButton *>(item(QStringLiteral("BitBtn2"))), Qt::LeftButton);
        for (int task = 0; task < 20; ++task) {
            const QString caption = text(QStringLiteral("Label2"));
            for (qsizetype i = 1; i + 1 < caption.size(); ++i)
                if (caption[i - 1].isDigit() && !caption[i].isDigit() && caption[i] != u' ' && caption[i + 1].isDigit())
                    seen.insert(caption[i]);
            QTest::qWait(3); // the next task comes from another millisecond of the clock
            QTest::mouseClick(qobject_cast<QPushButton *>(item(QStringLiteral("BitBtn3"))), Qt::LeftButton);
        }
        return seen;
    };

    useRegion(QLocale::Polish);
    const QSet<QChar> polish = separatorsSeen();
    useRegion(QLocale::English);
    const QSet<QChar> english = separatorsSeen();
    QLocale::setDefault(before);

    QCOMPARE(polish, QSet<QChar>{u','});
    QCOMPARE(english, QSet<QChar>{u'.'});
}

ZARNILO_QT_TEST_MAIN(MainWindowTest)

#include "MainWindowTest.moc"
