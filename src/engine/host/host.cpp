/*
 * Holds the present host and a queue of messages for the game. PostMessage fills the queue from
 * any thread; UpdateHost, run as an Input system, updates the host first and then delivers, so
 * what Update posts arrives in the same step. The lock guards the queue, not the host pointer.
 */
#include "engine/host/host.h"

#include <mutex>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/desktop_host.h"

namespace zy {
namespace {

struct Message {
    std::string objectName, method, text;
};

struct HostState {
    std::unique_ptr<Host> host;
    std::mutex lock;
    std::vector<Message> messages;
};

HostState& State() {
    static HostState& state = *new HostState;
    return state;
}

std::vector<Message> TakeMessages() {
    std::scoped_lock guard(State().lock);
    // Emptied before delivery, so a receiver may post again without blocking; that message waits
    // for the next step.
    return std::exchange(State().messages, {});
}

void UpdateHost() {
    Host::Get().Update();
    for (const Message& message : TakeMessages()) {
        // The message is dropped when Find sees no active object of that name.
        if (const Ref<Object> receiver = Scene::Find(message.objectName)) receiver->Call(message.method, message.text);
    }
}

}  // namespace

ZY_SYSTEM(Input, UpdateHost);

Host& Host::Get() {
    if (!State().host) Set(std::make_unique<DesktopHost>());
    return *State().host;
}

std::unique_ptr<Host> Host::Set(std::unique_ptr<Host> host) { return std::exchange(State().host, std::move(host)); }

void Host::PostMessage(std::string objectName, std::string method, std::string text) {
    std::scoped_lock guard(State().lock);
    State().messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

}  // namespace zy
