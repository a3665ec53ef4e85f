// SPDX-FileCopyrightText: 2026 Zarnilo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The measuring probe. It is linked, unchanged, into the bench builds of Zarnilo and of the floor
// program and starts with their application object (Q_COREAPP_STARTUP_FUNCTION), so both are
// measured by the same code; the programs themselves know nothing of it.
//
// Settings (environment variables, all optional):
//   PROBE_WINDOW        objectName of the main window whose first paint is timed (any window if unset)
//   PROBE_SETTLE_MS     wait after the first frame before doing anything else (default 1000)
//   PROBE_CLICK         objectName of a button to click once settled (a lesson button, say)
//   PROBE_NEXT          objectName of a button to click PROBE_NEXT_COUNT times, timing each click
//   PROBE_NEXT_COUNT    how many times (default 0)
//   PROBE_NEXT_GAP_MS   event-loop time between two of those clicks (default 2)
//   PROBE_PERIOD_MS     then measure CPU time and paint events over this period (default 0: none)
//   PROBE_COUNT_NAMES   comma-separated objectNames whose paint events are also counted apart
//
// Findings go to standard output, one "probe <key> <value>" line each; times are CLOCK_MONOTONIC
// nanoseconds, so that the caller can subtract the moment it started the process.
#include "Probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

namespace {

struct Counter {
    std::string name;
    std::function<long long()> read;
};

std::vector<Counter> &counters()
{
    static std::vector<Counter> registered;
    return registered;
}

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// User and system time of every thread of the process, in microseconds.
long long cpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (static_cast<long long>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1'000'000 +
           usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

// Times the process went to sleep of its own accord: its wake-ups.
long long wakeUps()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// The wall clock's millisecond count, the clock that seeds the tasks.
long long wallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

QString setting(const char *name, const QString &otherwise = {})
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? otherwise : QString::fromLocal8Bit(value);
}

int numberSetting(const char *name, int otherwise)
{
    bool ok = false;
    const int value = setting(name).toInt(&ok);
    return ok ? value : otherwise;
}

void report(const char *key, long long value)
{
    std::printf("probe %s %lld\n", key, value);
}

void report(const char *key, const std::vector<long long> &values)
{
    std::printf("probe %s ", key);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::printf(i ? ",%lld" : "%lld", values[i]);
    std::printf("\n");
}

class Probe final : public QObject {
public:
    Probe()
    {
        m_window = setting("PROBE_WINDOW");
        m_settleMs = numberSetting("PROBE_SETTLE_MS", 1000);
        m_click = setting("PROBE_CLICK");
        m_next = setting("PROBE_NEXT");
        m_nextCount = numberSetting("PROBE_NEXT_COUNT", 0);
        m_nextGapMs = numberSetting("PROBE_NEXT_GAP_MS", 2);
        m_periodMs = numberSetting("PROBE_PERIOD_MS", 0);
        m_countNames = setting("PROBE_COUNT_NAMES").split(u',', Qt::SkipEmptyParts);
        report("application_ns", monotonicNs());
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painting(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void painting(QWidget *widget)
    {
        ++m_paints;
        if (!m_countNames.isEmpty() && m_countNames.contains(widget->objectName()))
            ++m_namedPaints;
        if (m_firstPaintNs == 0 && widget->isWindow() && (m_window.isEmpty() || widget->objectName() == m_window)) {
            m_firstPaintNs = monotonicNs();
            // Runs once the event loop is free again: the whole first frame is painted and flushed.
            QMetaObject::invokeMethod(
                this, [this] { firstFrameDone(); }, Qt::QueuedConnection);
        }
    }

    void firstFrameDone()
    {
        report("first_paint_ns", m_firstPaintNs);
        report("first_frame_ns", monotonicNs());
        std::fflush(stdout);
        QTimer::singleShot(m_settleMs, Qt::PreciseTimer, this, [this] { settled(); });
    }

    QAbstractButton *button(const QString &name)
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->objectName() == name)
                if (auto *found = qobject_cast<QAbstractButton *>(widget))
                    return found;
        std::fprintf(stderr, "probe: no button named %s\n", qPrintable(name));
        std::exit(2);
    }

    void settled()
    {
        if (!m_click.isEmpty())
            button(m_click)->click();
        if (!m_next.isEmpty() && m_nextCount > 0) {
            m_nextButton = button(m_next);
            QTimer::singleShot(m_nextGapMs, Qt::PreciseTimer, this, [this] { nextClick(); });
        } else {
            startPeriod();
        }
    }

    // One timed click. It starts at a random point of the clock's millisecond, as a pupil's
    // click does; the wait before it is outside the timing.
    void nextClick()
    {
        std::this_thread::sleep_for(std::chrono::microseconds(m_random() % 1000));
        const long long paintsBefore = m_paints;
        const long long ms0 = wallMs();
        const long long t0 = monotonicNs();
        m_nextButton->click();
        const long long t1 = monotonicNs();
        const long long ms1 = wallMs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); // the repaint it asked for
        const long long t2 = monotonicNs();
        m_clickNs.push_back(t1 - t0);
        m_clickAndPaintNs.push_back(t2 - t0);
        m_clockTicks.push_back(ms1 - ms0);
        m_clickPaints.push_back(m_paints - paintsBefore);
        if (static_cast<int>(m_clickNs.size()) < m_nextCount) {
            QTimer::singleShot(m_nextGapMs, Qt::PreciseTimer, this, [this] { nextClick(); });
            return;
        }
        report("next_click_ns", m_clickNs);
        report("next_click_and_paint_ns", m_clickAndPaintNs);
        report("next_clock_ms_crossed", m_clockTicks);
        report("next_paint_events", m_clickPaints);
        startPeriod();
    }

    void startPeriod()
    {
        if (m_periodMs <= 0) {
            finish();
            return;
        }
        m_startCounters.clear();
        for (const Counter &counter : counters())
            m_startCounters.push_back(counter.read());
        m_startPaints = m_paints;
        m_startNamedPaints = m_namedPaints;
        m_startCpuUs = cpuUs();
        m_startWakeUps = wakeUps();
        m_startNs = monotonicNs();
        QTimer::singleShot(m_periodMs, Qt::PreciseTimer, this, [this] { endPeriod(); });
    }

    void endPeriod()
    {
        report("period_ns", monotonicNs() - m_startNs);
        report("period_cpu_us", cpuUs() - m_startCpuUs);
        report("period_wake_ups", wakeUps() - m_startWakeUps);
        report("period_paint_events", m_paints - m_startPaints);
        report("period_named_paint_events", m_namedPaints - m_startNamedPaints);
        for (std::size_t i = 0; i < counters().size(); ++i)
            report(("counter_" + counters()[i].name).c_str(), counters()[i].read() - m_startCounters[i]);
        finish();
    }

    void finish()
    {
        report("total_cpu_us", cpuUs());
        report("done", 1);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QString m_window;
    int m_settleMs = 1000;
    QString m_click;
    QString m_next;
    int m_nextCount = 0;
    int m_nextGapMs = 2;
    int m_periodMs = 0;
    QStringList m_countNames;

    long long m_paints = 0;
    long long m_namedPaints = 0;
    long long m_firstPaintNs = 0;

    QAbstractButton *m_nextButton = nullptr;
    std::minstd_rand m_random{20240601};
    std::vector<long long> m_clickNs, m_clickAndPaintNs, m_clockTicks, m_clickPaints;

    std::vector<long long> m_startCounters;
    long long m_startPaints = 0;
    long long m_startNamedPaints = 0;
    long long m_startCpuUs = 0;
    long long m_startWakeUps = 0;
    long long m_startNs = 0;
};

} // namespace

void addCounter(std::string name, std::function<long long()> read)
{
    counters().push_back({std::move(name), std::move(read)});
}

} // namespace bench

namespace {

void startProbe()
{
    new bench::Probe; // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
