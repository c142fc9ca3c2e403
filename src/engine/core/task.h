// Coroutines for components:
//
//     Task Door::Open() { co_await Wait(0.5f); ...; co_await NextFrame(); }
//     StartCoroutine(Open());
//
// Take arguments by value: a task outlives the call that started it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace zy {

class [[nodiscard]] Task {
public:
    struct promise_type {
        float waitSeconds = 0;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
    ~Task() {
        if (mHandle) mHandle.destroy();
    }

    // Runs to the next wait; false when it has ended instead. Throws what the body threw.
    bool Resume();
    float WaitSeconds() const { return mHandle.promise().waitSeconds; }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}

    std::coroutine_handle<promise_type> mHandle;
};

// Game seconds, and at least until the next frame.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task) const { task.promise().waitSeconds = seconds; }
    void await_resume() const {}

    float seconds;
};

inline Wait NextFrame() { return Wait(0); }

}  // namespace zy
