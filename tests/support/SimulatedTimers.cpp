#include "SimulatedTimers.h"

#include "ui/form/FormDescription.h"

namespace zarnilo::testing {

SimulatedTimers::SimulatedTimers()
{
    for (const auto &entry : form::timers)
        change(entry.timer, entry.start);
}

void SimulatedTimers::setEnabled(Timer timer, bool enabled)
{
    TimerSettings after = at(timer).settings;
    after.enabled = enabled;
    change(timer, after);
}

void SimulatedTimers::setInterval(Timer timer, int milliseconds)
{
    TimerSettings after = at(timer).settings;
    after.interval = milliseconds;
    change(timer, after);
}

void SimulatedTimers::change(Timer timer, TimerSettings after)
{
    State &state = at(timer);
    if (changeBetween(state.settings, after) == TimerChange::Start)
        state.nextTick = m_now + after.interval;
    state.settings = after;
}

void SimulatedTimers::advance(std::int64_t milliseconds)
{
    const std::int64_t end = m_now + milliseconds;
    for (;;) {
        State *due = nullptr;
        Timer dueTimer{};
        for (int i = 0; i < timerCount; ++i) {
            State &state = m_timers[static_cast<std::size_t>(i)];
            if (state.settings.ticks() && state.nextTick <= end && (!due || state.nextTick < due->nextTick)) {
                due = &state;
                dueTimer = static_cast<Timer>(i);
            }
        }
        if (!due)
            break;
        m_now = due->nextTick;
        due->nextTick += due->settings.interval;
        if (onTick)
            onTick(dueTimer);
    }
    m_now = end;
}

} // namespace zarnilo::testing
