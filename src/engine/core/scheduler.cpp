/*
 * Runs the coroutines and delayed calls of components from one list. StartCoroutine runs a task's
 * first stretch at once, whereas calls wait for RunScheduled, which runs whatever is due. Stopping
 * or finishing only empties an entry's owner; RunScheduled removes such entries after its pass.
 */
#include <list>
#include <optional>

#include "engine/core/lifecycle.h"
#include "engine/core/time.h"

namespace zy {
namespace {

// A coroutine, or a delayed call.
struct Scheduled {
    Ref<Component> owner;  // emptied to drop it: the entry itself may be running
    std::optional<Task> task;
    std::function<void()> call;
    float due = 0;
    float interval = 0;  // 0 for a single call
    // RunScheduled passes over an entry added or run in the present frame, so even a delay of 0
    // waits for the next.
    int waitingSince = Time::FrameCount();
};

std::list<Scheduled>& Schedule() {
    // A list, because entries added by a running one must not move it.
    static std::list<Scheduled>& schedule = *new std::list<Scheduled>;
    return schedule;
}

void Run(Scheduled& entry) {
    const Component* owner = entry.owner.Get();
    entry.waitingSince = Time::FrameCount();
    try {
        if (entry.call) {
            // Counted from the due time, not from now, so late frames do not add up: due at 2.0
            // with interval 0.5 and run at 2.1, it is next due at 2.5.
            entry.due += entry.interval;
            if (entry.interval <= 0) entry.owner = nullptr;
            entry.call();
        } else if (entry.task->Resume()) {
            entry.due = Time::Now() + entry.task->WaitSeconds();
        } else {
            entry.owner = nullptr;
        }
    } catch (const std::exception& error) {
        // A coroutine that threw is over; a repeating call stays and runs again when next due.
        if (entry.task) entry.owner = nullptr;
        LogHandlerError(owner, error);
    }
}

void Drop(const Component& owner, bool tasks, bool calls) {
    for (Scheduled& entry : Schedule()) {
        if (entry.owner == &owner && (entry.task ? tasks : calls)) entry.owner = nullptr;
    }
}

}  // namespace

bool Task::Resume() {
    mHandle.resume();
    if (mHandle.promise().error) std::rethrow_exception(mHandle.promise().error);
    return !mHandle.done();
}

void RunScheduled() {
    for (Scheduled& entry : Schedule()) {
        if (entry.owner && entry.waitingSince != Time::FrameCount() && entry.due <= Time::Now()) Run(entry);
    }
    Schedule().remove_if([](const Scheduled& entry) { return !entry.owner; });
}

void DropScheduled(const Component& owner, bool callsToo) { Drop(owner, true, callsToo); }

void Component::StartCoroutine(Task task) {
    // The task suspends before its first statement, so here it is destroyed without having run.
    if (!mOwner->ActiveInHierarchy()) return;
    mHasTasks = true;
    Scheduled& entry = Schedule().emplace_back();
    entry.owner = this;
    entry.task.emplace(std::move(task));
    Run(entry);
}

void Component::CallAfter(float seconds, std::function<void()> action) { CallRepeating(seconds, 0, std::move(action)); }

void Component::CallRepeating(float firstSeconds, float intervalSeconds, std::function<void()> action) {
    mHasTasks = true;
    Scheduled& entry = Schedule().emplace_back();
    entry.owner = this;
    entry.call = std::move(action);
    entry.due = Time::Now() + firstSeconds;
    entry.interval = intervalSeconds;
}

void Component::StopCoroutines() { Drop(*this, true, false); }
void Component::CancelCalls() { Drop(*this, false, true); }

}  // namespace zy
