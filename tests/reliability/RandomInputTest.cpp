// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A classroom's worth of random input on the real main window: clicks anywhere, lesson, tick and
// arrow buttons, the About window and its OK, Tab, keys, typed, pasted and inserted text (hostile
// text included) and hours of timer ticks between them, in an order drawn from one seed. After
// every event and every tick the window must still be whole (see WindowInvariants.h).
//
// ZARNILO_RANDOM_SEED picks the seed (default below, so that CI repeats the same run) and
// ZARNILO_RANDOM_EVENTS the number of events; ZARNILO_RANDOM_TRACE=1 prints every event. The same
// seed gives the same events in the same order. The events get a budget of wall-clock time
// (ZARNILO_RANDOM_SECONDS): a busy machine or a slow build ends the run early, after a tenth of the
// events at the least, and the run says how far it came. The tasks themselves are drawn by the window
// from the time of day, as in the classroom, so they differ from run to run.

#include "DrivenWindowFixture.h"
#include "QtTestMain.h"

#include "LessonTable.h"

#include "o_programie_Unit.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <QDeadlineTimer>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace zarnilo;
using namespace zarnilo::reliability;

namespace {

constexpr std::uint64_t defaultSeed = 20080615;
constexpr long defaultEvents = 100000;
// On a quiet machine the events take a third of this under the sanitizers; QTest's own limit for a
// test function is set far above it (tests/reliability/CMakeLists.txt).
constexpr int defaultSeconds = 300;

// Where the run is, for the crash handlers: a crash prints the seed and the event number.
std::atomic<std::uint64_t> runningSeed{0};
std::atomic<long> runningEvent{-1};
// QTest ends a test function that runs too long with a fatal message and an abort: no crash.
std::atomic<bool> outOfTime{false};

void writeWhere()
{
    char line[200];
    const char *what = outOfTime ? "stopped by QTest's time limit (no crash)" : "crashed";
    const int n = std::snprintf(line, sizeof line,
                                "\nrandom input: %s in event %ld of seed %llu (ZARNILO_RANDOM_SEED=%llu)\n", what,
                                runningEvent.load(), static_cast<unsigned long long>(runningSeed.load()),
                                static_cast<unsigned long long>(runningSeed.load()));
    if (n > 0)
        [[maybe_unused]]
        const auto written = ::write(STDERR_FILENO, line, static_cast<std::size_t>(n));
}

struct sigaction previousHandlers[32];

void onFatalSignal(int signal, siginfo_t *info, void *context)
{
    writeWhere();
    const struct sigaction &previous = previousHandlers[signal];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installCrashReport()
{
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action = {};
        action.sa_sigaction = onFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &previousHandlers[signal]);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeWhere);
#endif
}

/// Pieces of text a pupil, a keyboard layout, an input method or the clipboard may bring.
const QStringList textPieces{
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
    QStringLiteral("9"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(" "), QStringLiteral(","),
    QStringLiteral("."), QStringLiteral("x"), QStringLiteral("ż"), QStringLiteral("Ó"),
    QStringLiteral("\u2212"),                              // minus sign
    QString::fromUtf8("\xF0\x9F\x98\x80"),                 // U+1F600 grinning face
    QString::fromUtf8("\xF0\x9D\x9F\x99"),                 // U+1D7D9 double-struck one
    QString::fromUtf8("\xF0\xA0\x80\x80"),                 // U+20000, a CJK ideograph
    QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), // thumbs up with a skin tone
    QStringLiteral("\u0301"),                              // combining acute accent
    QStringLiteral("\u200B"),                              // zero-width space
    QStringLiteral("\u200D"),                              // zero-width joiner
    QStringLiteral("\u200E"),                              // left-to-right mark
    QStringLiteral("\u200F"),                              // right-to-left mark
    QStringLiteral("\u202E"),                              // right-to-left override
    QStringLiteral("\u0663"),                              // Arabic-Indic digit three
    QStringLiteral("\uFEFF"),                              // byte order mark
    QStringLiteral("\uFFFD"),                              // replacement character
    QStringLiteral("\uFFFF"),                              // a noncharacter
    QStringLiteral("\u2028"),                              // line separator
    QString(QChar(0x0000)),                                // NUL
    QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\x1b"),
    QString(QChar(0xD83D)), // half of a surrogate pair: high
    QString(QChar(0xDE00)), // and low, each alone
};

enum class EventKind {
    ClickAnyPoint,
    DoubleClickAnyPoint,
    LessonButton,
    Tick,
    Arrow,
    About,
    Tab,
    Key,
    TypeIntoEdit,
    TypeRightAnswer,
    Paste,
    Insert,
    InputMethod,
    Ticks,
};

struct Weighted {
    EventKind kind;
    int weight;
};

// clang-format off
constexpr Weighted eventWeights[] = {
    {EventKind::ClickAnyPoint, 180}, {EventKind::DoubleClickAnyPoint, 15}, {EventKind::LessonButton, 70},
    {EventKind::Tick, 80},           {EventKind::Arrow, 60},               {EventKind::About, 4},
    {EventKind::Tab, 60},            {EventKind::Key, 200},                {EventKind::TypeIntoEdit, 90},
    {EventKind::TypeRightAnswer, 30}, {EventKind::Paste, 60},              {EventKind::Insert, 20},
    {EventKind::InputMethod, 30},    {EventKind::Ticks, 150},
};
// clang-format on

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

const KeyStroke keyStrokes[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
};

// QTest's notes on input that no widget took (a click on a label, a key on the background)
// would fill the log a hundred thousand times over; everything else goes through.
QtMessageHandler previousMessageHandler = nullptr;

void quietAboutUnacceptedInput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("Mouse event \"")) ||
                                 message == QLatin1String("Keyboard event not accepted by receiving widget")))
        return;
    if (type == QtFatalMsg && message.contains(QLatin1String("timed out")))
        outOfTime = true;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

} // namespace

/// Stands in for the desktop's open action: nothing in this test may start a browser.
class DesktopStandIn final : public QObject {
    Q_OBJECT
public:
    int asked = 0;
public slots:
    void open(const QUrl &) { ++asked; }
};

class RandomInputTest final : public DrivenWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEventsLeaveTheWindowWhole();

private:
    /// One event's random draws, all made before the event, so that the stream of draws never
    /// depends on what the window did.
    struct Draws {
        std::uint64_t a, b, c, d;
    };

    QString runEvent(EventKind kind, const Draws &draws);
    QString check();
    QString randomText(std::uint64_t draw) const;
    void clickInWindow(QPoint at);
    void typeText(QWidget *target, const QString &text);
    QWidget *focusTarget() const;
    QLineEdit *visibleEdit(std::uint64_t draw) const;
    void whileAboutIsOpen();

    std::unique_ptr<TFO_programie> m_about;
    DesktopStandIn m_desktop;
    QTimer m_aboutWatch;
    std::mt19937_64 m_aboutDraws;
    QString m_aboutTrouble;
    bool m_inAbout = false;
    QString m_tickTrouble;
    int m_aboutRuns = 0;
};

void RandomInputTest::initTestCase()
{
    installCrashReport();
    previousMessageHandler = qInstallMessageHandler(quietAboutUnacceptedInput);
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "open");

    m_about = std::make_unique<TFO_programie>();
    const QString failed = startWindow(m_about.get());
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Between any two ticks the window must be whole as well.
    m_timers->afterTick = [this](Timer timer) {
        if (m_tickTrouble.isEmpty())
            if (const QString broken = m_invariants->check(); !broken.isEmpty())
                m_tickTrouble = QStringLiteral("after a tick of %1: %2").arg(QString::fromUtf8(nameOf(timer)), broken);
    };

    // The About window runs its own event loop inside the click that opens it: this watch, started
    // before every event, finds it open there and plays the pupil's part in it.
    m_aboutWatch.setInterval(0);
    connect(&m_aboutWatch, &QTimer::timeout, this, [this] {
        if (QApplication::activeModalWidget() == m_about.get() && m_about->isVisible())
            whileAboutIsOpen();
    });
}

void RandomInputTest::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    stopWindow();
    m_about.reset();
}

QString RandomInputTest::check()
{
    QString broken = m_invariants->check();
    if (const QString timers = m_timers->qtimersAgreeWithSettings(); !timers.isEmpty())
        broken += (broken.isEmpty() ? "" : "; ") + timers;
    if (m_about->isVisible() || QApplication::activeModalWidget())
        broken += (broken.isEmpty() ? "" : "; ") + QStringLiteral("the About window is still open");
    return broken;
}

/// Text of 0 to 12 pieces, now and then a line of 10,000 characters.
QString RandomInputTest::randomText(std::uint64_t draw) const
{
    std::mt19937_64 pieces(draw);
    if (pieces() % 40 == 0) {
        const QString unit = textPieces[static_cast<qsizetype>(pieces() % textPieces.size())];
        QString line;
        while (line.size() < 10000)
            line += unit + QString::number(pieces() % 10);
        return line;
    }
    QString text;
    for (std::uint64_t n = pieces() % 13; n > 0; --n)
        text += textPieces[static_cast<qsizetype>(pieces() % textPieces.size())];
    return text;
}

/// A click where a pupil's pointer is: whatever lies on top there gets it, and a window that a
/// modal window blocks gets nothing.
void RandomInputTest::clickInWindow(QPoint at)
{
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
}

/// Key presses carrying the text, one per character as a keyboard or input method sends them: a
/// character outside the Basic Multilingual Plane comes as one key press with two units.
void RandomInputTest::typeText(QWidget *target, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

QWidget *RandomInputTest::focusTarget() const
{
    if (QWidget *focus = m_window->focusWidget())
        return focus;
    return m_window.get();
}

/// One of the edits that the pupil can see, chosen by the draw; null when none is shown.
QLineEdit *RandomInputTest::visibleEdit(std::uint64_t draw) const
{
    QList<QLineEdit *> shown;
    for (Item item : answerEdits)
        if (m_invariants->edit(item)->isVisible())
            shown << m_invariants->edit(item);
    return shown.isEmpty() ? nullptr : shown.at(static_cast<qsizetype>(draw % shown.size()));
}

/// The pupil's part while the About window is open: the timers go on ticking, the main window
/// takes no clicks, and OK (or Enter, Space or the close button) closes it.
void RandomInputTest::whileAboutIsOpen()
{
    if (m_inAbout)
        return; // the watch fires again inside the clicks below
    m_inAbout = true;
    ++m_aboutRuns;
    const auto trouble = [this](const QString &what) {
        if (m_aboutTrouble.isEmpty())
            m_aboutTrouble = what;
    };

    m_timers->advance(static_cast<std::int64_t>(m_aboutDraws() % 3000));
    const LessonState &state = m_window->logic().state();
    const int kind = state.ExerciseKind;
    const Item lesson = lessonTable[m_aboutDraws() % std::size(lessonTable)].button;
    QWidget *button = m_window->display().widget(lesson);
    clickInWindow(button->mapTo(m_window.get(), button->rect().center()));
    if (state.ExerciseKind != kind)
        trouble(QStringLiteral("a lesson button took a click while the About window was open"));
    if (!m_about->isVisible())
        trouble(QStringLiteral("the About window closed on a click in the main window"));

    QWindow *aboutWindow = m_about->windowHandle();
    switch (m_aboutDraws() % 5) {
    case 0:
    case 1:
        QTest::mouseClick(aboutWindow, Qt::LeftButton, {}, m_about->Button1->geometry().center());
        break;
    case 2: QTest::keyClick(aboutWindow, Qt::Key_Return); break;
    case 3: QTest::keyClick(aboutWindow, Qt::Key_Space); break;
    default: aboutWindow->close(); break;
    }
    if (m_about->isVisible()) {
        trouble(QStringLiteral("the About window did not close"));
        m_about->done(QDialog::Rejected); // so that the run goes on to report it
    }
    m_inAbout = false; // the watch goes on: one event (a double click) may open it twice
}

QString RandomInputTest::runEvent(EventKind kind, const Draws &draws)
{
    QWidget *window = m_window.get();
    switch (kind) {
    case EventKind::ClickAnyPoint:
    case EventKind::DoubleClickAnyPoint: {
        const QPoint at(static_cast<int>(draws.a % 731), static_cast<int>(draws.b % 489));
        QWidget *target = window->childAt(at);
        if (!target)
            target = window;
        const QPoint local = target->mapFrom(window, at);
        if (kind == EventKind::ClickAnyPoint) {
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
        } else {
            QTest::mousePress(target, Qt::LeftButton, {}, local);
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
        }
        return QStringLiteral("%1 at %2, %3 on %4")
            .arg(kind == EventKind::ClickAnyPoint ? "click" : "double click")
            .arg(at.x())
            .arg(at.y())
            .arg(target->objectName());
    }
    case EventKind::LessonButton: {
        QWidget *button = m_window->display().widget(lessonTable[draws.a % std::size(lessonTable)].button);
        clickInWindow(button->mapTo(window, button->rect().center()));
        return QStringLiteral("lesson button %1").arg(button->objectName());
    }
    case EventKind::Tick:
    case EventKind::Arrow: {
        // Where the tick and arrow buttons of both exercise panels lie.
        const QPoint at(344 + (kind == EventKind::Tick ? 272 : 320) + static_cast<int>(draws.a % 41),
                        256 + 184 + static_cast<int>(draws.b % 33));
        QWidget *onTop = window->childAt(at);
        clickInWindow(at);
        return QStringLiteral("%1 at %2, %3 (%4)")
            .arg(kind == EventKind::Tick ? "tick" : "arrow")
            .arg(at.x())
            .arg(at.y())
            .arg(onTop ? onTop->objectName() : QStringLiteral("nothing"));
    }
    case EventKind::About: {
        const int runs = m_aboutRuns;
        QWidget *button = m_window->display().widget(Item::BitBtn11);
        clickInWindow(button->mapTo(window, button->rect().center()));
        if (m_aboutRuns == runs && m_aboutTrouble.isEmpty())
            m_aboutTrouble = QStringLiteral("the About button did not open the About window");
        m_window->activateWindow();
        return QStringLiteral("About and OK");
    }
    case EventKind::Tab: {
        QWidget *from = focusTarget();
        QTest::keyClick(from, Qt::Key_Tab);
        return QStringLiteral("Tab from %1").arg(from->objectName());
    }
    case EventKind::Key: {
        QWidget *target = focusTarget();
        if (draws.a % 3 == 0) { // a character key
            const QString text = textPieces[static_cast<qsizetype>(draws.b % textPieces.size())];
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
            return QStringLiteral("key \"%1\" into %2").arg(escaped(text), target->objectName());
        }
        const KeyStroke &stroke = keyStrokes[draws.b % std::size(keyStrokes)];
        if (stroke.key == Qt::Key_V || stroke.key == Qt::Key_Insert)
            QGuiApplication::clipboard()->setText(randomText(draws.c));
        QTest::keyClick(target, stroke.key, stroke.modifiers);
        return QStringLiteral("%1 in %2").arg(QLatin1String(stroke.name), target->objectName());
    }
    case EventKind::TypeIntoEdit: {
        QLineEdit *edit = visibleEdit(draws.a);
        if (!edit)
            return QStringLiteral("typing, with no edit shown");
        // The pupil clicks into it, or reaches it with Tab even where a sub-panel lies over it.
        if (draws.b % 2 == 0)
            clickInWindow(edit->mapTo(window, edit->rect().center()));
        else
            edit->setFocus(Qt::TabFocusReason);
        const QString text = randomText(draws.c).left(6);
        typeText(focusTarget(), text);
        return QStringLiteral("typing \"%1\" towards %2 into %3").arg(escaped(text), edit->objectName(), focusTarget()->objectName());
    }
    case EventKind::TypeRightAnswer: {
        // The answer of the task on screen, typed where it belongs, then usually checked.
        const LessonState &state = m_window->logic().state();
        QList<QPair<Item, QString>> answers;
        switch (state.ExerciseKind) {
        case 0: return QStringLiteral("right answer, with no lesson");
        case 4:
            answers = {{Item::MaskEdit6, m_invariants->label(Item::Label117)->text()},
                       {Item::MaskEdit7, m_invariants->label(Item::Label119)->text()}};
            break;
        default: {
            Item edit = Item::MaskEdit1;
            for (const auto &[panel, subEdit] : {std::pair{Item::Panel8, Item::MaskEdit2}, {Item::Panel9, Item::MaskEdit3}, {Item::Panel10, Item::MaskEdit4}, {Item::Panel11, Item::MaskEdit5}})
                if (m_window->display().widget(panel)->isVisible())
                    edit = subEdit;
            answers = {{edit, QString::fromStdString(state.ExpectedAnswer)}};
        }
        }
        QStringList typed;
        for (const auto &[item, answer] : answers) {
            QLineEdit *edit = m_invariants->edit(item);
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            typeText(edit, answer);
            typed << QStringLiteral("%1 \"%2\"").arg(edit->objectName(), answer);
        }
        if (draws.a % 4 != 0) {
            const QPoint tick(344 + 272 + 20, 256 + 184 + 16);
            clickInWindow(tick);
            typed << QStringLiteral("tick");
        }
        return QStringLiteral("right answer: %1").arg(typed.join(u' '));
    }
    case EventKind::Paste: {
        QLineEdit *edit = visibleEdit(draws.a);
        if (!edit)
            return QStringLiteral("pasting, with no edit shown");
        const QString text = randomText(draws.b);
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus(Qt::TabFocusReason);
        if (draws.c % 3 == 0)
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); // pasting over a selection
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("pasting \"%1\" into %2").arg(escaped(text.left(24)), edit->objectName());
    }
    case EventKind::Insert: {
        // Text put straight into any edit, shown or not, as a program of the desktop might.
        QLineEdit *edit = m_invariants->edit(answerEdits[draws.a % answerEdits.size()]);
        const QString text = randomText(draws.b);
        edit->setCursorPosition(static_cast<int>(draws.c % 4));
        edit->insert(text);
        return QStringLiteral("inserting \"%1\" into %2").arg(escaped(text.left(24)), edit->objectName());
    }
    case EventKind::InputMethod: {
        // An input method composes, then commits text, possibly replacing units around the cursor.
        QLineEdit *edit = visibleEdit(draws.a);
        if (!edit)
            return QStringLiteral("input method, with no edit shown");
        edit->setFocus(Qt::TabFocusReason);
        const QString preedit = randomText(draws.b).left(4);
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(edit, &composing);
        const QString commit = randomText(draws.c).left(8);
        const int from = static_cast<int>(draws.d % 7) - 3, length = static_cast<int>((draws.d >> 8) % 5);
        QInputMethodEvent committing;
        committing.setCommitString(commit, from, length);
        QApplication::sendEvent(edit, &committing);
        return QStringLiteral("input method commits \"%1\" (replacing %2 from %3) into %4")
            .arg(escaped(commit))
            .arg(length)
            .arg(from)
            .arg(edit->objectName());
    }
    case EventKind::Ticks: {
        // Mostly a moment, now and then half a minute: past the worked examples' 10 and 20 s cycles.
        const std::int64_t span = draws.a % 10 == 0 ? static_cast<std::int64_t>(draws.b % 30000)
                                                    : static_cast<std::int64_t>(draws.b % 2500);
        const std::int64_t ticks = m_timers->advance(span);
        return QStringLiteral("%1 ms of timers, %2 ticks").arg(span).arg(ticks);
    }
    }
    return {};
}

void RandomInputTest::randomEventsLeaveTheWindowWhole()
{
    const std::uint64_t seed = qEnvironmentVariableIsSet("ZARNILO_RANDOM_SEED")
                                   ? qgetenv("ZARNILO_RANDOM_SEED").toULongLong()
                                   : defaultSeed;
    const long events = qEnvironmentVariableIsSet("ZARNILO_RANDOM_EVENTS")
                            ? qgetenv("ZARNILO_RANDOM_EVENTS").toLong()
                            : defaultEvents;
    const int seconds = qEnvironmentVariableIsSet("ZARNILO_RANDOM_SECONDS")
                            ? qEnvironmentVariableIntValue("ZARNILO_RANDOM_SECONDS")
                            : defaultSeconds;
    const bool trace = qEnvironmentVariableIntValue("ZARNILO_RANDOM_TRACE") != 0;
    runningSeed = seed;
    qInfo("random input: seed %llu, %ld events within %d s (ZARNILO_RANDOM_SEED, ZARNILO_RANDOM_EVENTS, "
          "ZARNILO_RANDOM_SECONDS)",
          static_cast<unsigned long long>(seed), events, seconds);
    const QDeadlineTimer budget{std::chrono::seconds(seconds)};
    const long leastEvents = events / 10;

    std::mt19937_64 draws(seed);
    m_aboutDraws.seed(seed ^ 0xAB0u);
    int totalWeight = 0;
    for (const Weighted &w : eventWeights)
        totalWeight += w.weight;

    QString broken = check();
    QVERIFY2(broken.isEmpty(), qPrintable("at start: " + broken));

    std::deque<QString> recent; // the last events, for the report
    std::array<long, std::size(eventWeights)> counts{};
    long done = 0;
    for (; done < events && (done < leastEvents || !budget.hasExpired()); ++done) {
        const long n = done;
        runningEvent = n;
        const int pick = static_cast<int>(draws() % static_cast<std::uint64_t>(totalWeight));
        const Draws d{draws(), draws(), draws(), draws()};
        std::size_t k = 0;
        for (int below = eventWeights[0].weight; pick >= below; below += eventWeights[++k].weight) {
        }
        ++counts[k];

        m_aboutWatch.start();
        QString what = runEvent(eventWeights[k].kind, d);
        QCoreApplication::processEvents(); // what the event loop does between two inputs: paint, lay out
        m_aboutWatch.stop();

        if (trace)
            qInfo("%ld: %s", n, qPrintable(what));
        recent.push_back(QString::number(n) + ": " + what);
        if (recent.size() > 25)
            recent.pop_front();

        broken = check();
        for (QString *trouble : {&m_tickTrouble, &m_aboutTrouble})
            if (!trouble->isEmpty()) {
                broken += (broken.isEmpty() ? "" : "; ") + *trouble;
                trouble->clear();
            }
        if (!broken.isEmpty()) {
            QStringList lines{QStringLiteral("seed %1, event %2 (%3): %4")
                                  .arg(seed)
                                  .arg(n)
                                  .arg(what, broken),
                              QStringLiteral("repeat with ZARNILO_RANDOM_SEED=%1 ZARNILO_RANDOM_EVENTS=%2; the last events were:")
                                  .arg(seed)
                                  .arg(n + 1)};
            for (const QString &line : recent)
                lines << "  " + line;
            QFAIL(qPrintable(lines.join(u'\n')));
        }
    }
    runningEvent = -1;
    if (done < events)
        qInfo("random input: stopped for time after %ld of %ld events, when the budget of %d s was spent "
              "(a busy machine or a slow build; no fault found)",
              done, events, seconds);

    QStringList summary;
    static const char *const names[] = {"clicks", "double clicks", "lesson buttons", "ticks", "arrows", "About",
                                        "Tab", "keys", "typing", "right answers", "pastes", "inserts",
                                        "input method", "timer spans"};
    for (std::size_t i = 0; i < counts.size(); ++i)
        summary << QStringLiteral("%1 %2").arg(counts[i]).arg(QLatin1String(names[i]));
    qInfo("random input: %s; %lld timer ticks over %.1f simulated hours; About window opened %d times; "
          "%d checks showed the empty answer of a Panel2 without a task; the desktop was asked %d times",
          qPrintable(summary.join(QStringLiteral(", "))), static_cast<long long>(m_timers->totalTicks()),
          static_cast<double>(m_timers->now()) / 3600000.0, m_aboutRuns, m_invariants->emptyAnswersShown(),
          m_desktop.asked);
    // The run really went through the lessons and both faces.
    QVERIFY(m_invariants->lessonChosen());
    QVERIFY(m_aboutRuns > 0);
}

ZARNILO_QT_TEST_MAIN(RandomInputTest)

#include "RandomInputTest.moc"
