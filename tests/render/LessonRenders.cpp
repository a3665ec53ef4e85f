// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window, offscreen, through every lesson at set moments of its worked example,
// after a wrong check, a right one, a move to the next task and a lesson change while the face
// runs, and writes what a screen reader is told beside the pictures (words.txt) and the whole tree
// it walks (tree.txt). The clock and the timers are
// simulated, so two runs of the same program give the same files byte for byte: a change that
// should change nothing on the screen or in the words is held against the files of the code
// before it.
//
//     lesson_renders OUTPUT_DIRECTORY [high | inverse]
//
// With a look named, the renders are of that high-contrast look.

#include "DrivenTimers.h"
#include "FakeClock.h"
#include "WindowDriving.h"

#include "DesignedLook.h"
#include "Fonts.h"
#include "formatka4_Unit.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace zarnilo;

namespace {

constexpr Item lessonButtons[] = {Item::BitBtn1, Item::BitBtn2, Item::BitBtn5, Item::BitBtn6, Item::BitBtn7, Item::BitBtn9};

// After a lesson is chosen: its first ticks, a second on (lesson 2's first step), and into and
// past the 10 and 20 second cycles of the worked examples.
constexpr int lessonMoments[] = {0, 150, 1050, 2050, 5050, 10050, 12050, 20050};
// After a check: before the face, fading in, at full colour, fading out, its last frames, gone.
constexpr int faceMoments[] = {50, 250, 550, 1050, 1550, 1850, 1950, 2050};

class Renders {
public:
    explicit Renders(const QString &directory)
        : m_directory(directory), m_words(&m_wordsFile), m_tree(&m_treeFile)
    {
        m_wordsFile.setFileName(QDir(directory).filePath(QStringLiteral("words.txt")));
        m_treeFile.setFileName(QDir(directory).filePath(QStringLiteral("tree.txt")));
        m_ok = m_wordsFile.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               m_treeFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }

    bool ok() const { return m_ok; }
    int count() const { return m_count; }

    void playLesson(int lesson)
    {
        m_window = std::make_unique<TFormatka4>(&m_clock);
        m_timers = std::make_unique<testing::DrivenTimers>(*m_window);
        QObject::connect(&m_window->display().announcer(), &Announcer::said,
                         [this](const QString &message) { m_words << "said: " << message << '\n'; });
        if (!testing::showActive(*m_window)) {
            m_ok = false;
            return;
        }
        const QString name = QStringLiteral("lesson%1").arg(lesson);
        if (lesson == 1)
            render(QStringLiteral("start"));

        click(lessonButtons[lesson - 1]);
        renderAfter(name + QStringLiteral("-chosen"), lessonMoments);

        judge(false, checkButton(), name + QStringLiteral("-wrong"));
        judge(true, checkButton(), name + QStringLiteral("-right"));
        judge(false, nextButton(), name + QStringLiteral("-next"));

        // The face carried over to the other exercise panel, half a second into it.
        answer(false);
        click(checkButton());
        m_timers->advance(500);
        click(lesson == 4 ? Item::BitBtn1 : Item::BitBtn6);
        renderAfter(name + QStringLiteral("-carried"), faceMoments);

        m_timers.reset();
        m_window.reset();
    }

private:
    bool lesson4() const { return m_window->logic().state().ExerciseKind == 4; }
    Item checkButton() const { return lesson4() ? Item::BitBtn10 : Item::BitBtn4; }
    Item nextButton() const { return lesson4() ? Item::BitBtn8 : Item::BitBtn3; }

    void click(Item button)
    {
        testing::clickWhereItLies(*m_window, button);
        m_words << "click " << nameOf(button).data() << '\n';
    }

    // An answer judged by the tick or the arrow, and the face that follows.
    void judge(bool right, Item button, const QString &name)
    {
        answer(right);
        click(button);
        renderAfter(name, faceMoments);
    }

    // Types the answer into every edit the lesson's task may be answered in; lessons 5 and 6 copy
    // the sub-panel edits into MaskEdit1.
    void answer(bool right)
    {
        WidgetDisplay &display = m_window->display();
        if (lesson4()) {
            display.setText(Item::MaskEdit6, right ? display.caption(Item::Label117) : "x");
            display.setText(Item::MaskEdit7, right ? display.caption(Item::Label119) : "x");
            return;
        }
        const std::string text = right ? m_window->logic().state().ExpectedAnswer : "x";
        display.setText(Item::MaskEdit1, text);
        if (m_window->logic().state().ExerciseKind >= 5)
            for (Item edit : {Item::MaskEdit2, Item::MaskEdit3, Item::MaskEdit4, Item::MaskEdit5})
                display.setText(edit, text);
    }

    template <std::size_t N>
    void renderAfter(const QString &name, const int (&moments)[N])
    {
        const std::int64_t start = m_timers->now();
        for (int moment : moments) {
            m_timers->advance(start + moment - m_timers->now());
            render(QStringLiteral("%1-%2ms").arg(name).arg(moment, 5, 10, QLatin1Char('0')));
        }
    }

    // The picture, and every name and description a screen reader finds on the window's items.
    void render(const QString &name)
    {
        const QString file = QDir(m_directory).filePath(name + QStringLiteral(".png"));
        if (!m_window->grab().toImage().save(file, "PNG"))
            m_ok = false;
        ++m_count;
        m_words << "== " << name << '\n';
        for (int i = 0; i < itemCount; ++i) {
            const QWidget *widget = m_window->display().widget(static_cast<Item>(i));
            if (!widget->accessibleName().isEmpty() || !widget->accessibleDescription().isEmpty())
                m_words << nameOf(static_cast<Item>(i)).data() << ": " << widget->accessibleName() << " | "
                        << widget->accessibleDescription() << '\n';
        }
        m_tree << "== " << name << '\n';
        describe(QAccessible::queryAccessibleInterface(m_window.get()));
    }

    // Every node a screen reader finds under the window: role, name, description, the states it
    // acts on, place.
    void describe(QAccessibleInterface *node, int depth = 0)
    {
        const QAccessible::State state = node->state();
        const QRect r = node->rect();
        m_tree << QString(depth, u' ') << node->role() << " [" << node->text(QAccessible::Name) << "] ["
               << node->text(QAccessible::Description) << "] invisible=" << state.invisible
               << " focusable=" << state.focusable << " focused=" << state.focused << ' ' << r.x() << ',' << r.y()
               << ' ' << r.width() << 'x' << r.height() << '\n';
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                describe(child, depth + 1);
    }

    QString m_directory;
    QFile m_wordsFile;
    QTextStream m_words;
    QFile m_treeFile;
    QTextStream m_tree;
    bool m_ok = false;
    int m_count = 0;
    testing::FakeClock m_clock{12 * 3600 * 1000, 1};
    std::unique_ptr<TFormatka4> m_window;
    std::unique_ptr<testing::DrivenTimers> m_timers;
};

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray look = argc == 3 ? QByteArray(argv[2]) : QByteArray();
    if (argc < 2 || argc > 3 || !(look.isEmpty() || look == "high" || look == "inverse")) {
        std::fprintf(stderr, "usage: lesson_renders OUTPUT_DIRECTORY [high | inverse]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareFontRendering();
    QApplication application(argc, argv);
    registerFonts();
    if (!look.isEmpty())
        useDesignedLook(look == "high" ? Contrast::High : Contrast::HighInverse);

    const QString directory = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(directory);
    Renders renders(directory);
    for (int lesson = 1; renders.ok() && lesson <= 6; ++lesson)
        renders.playLesson(lesson);
    std::printf("%d renders in %s\n", renders.count(), argv[1]);
    return renders.ok() ? 0 : 1;
}
