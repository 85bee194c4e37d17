/*
 * Keeps handlers in a shared list that Append replaces with a changed copy, so a raise can walk
 * the list it started with while its handlers add or remove others. Removing clears a handler's
 * owner, which Raise tests just before each call.
 */
#include "engine/core/Event.h"

#include <algorithm>

struct EventBase::Handler {
    Owner owner;
    MethodKey key;
    Call call;
};

void EventBase::Append(const Owner& owner, MethodKey key, Call call) {
    auto next = handlers_ ? std::make_shared<Handlers>(*handlers_) : std::make_shared<Handlers>();
    // Only the copy is swept, so a raise still walking the old list keeps its handlers alive.
    std::erase_if(*next, [](const auto& handler) { return !handler->owner; });
    next->push_back(std::make_shared<Handler>(Handler{owner, key, std::move(call)}));
    handlers_ = std::move(next);
}

// A removed handler only loses its owner, since it may be the one that is running. The next Append sweeps it away.
void EventBase::RemoveMatching(const Owner& owner, const MethodKey* key) {
    if (!handlers_) return;
    for (size_t i = handlers_->size(); i-- > 0;) {
        Handler& handler = *(*handlers_)[i];
        if (handler.owner != owner || (key && handler.key != *key)) continue;
        handler.owner = nullptr;
        if (key) return;
    }
}

void EventBase::Clear() {
    if (!handlers_) return;
    // Dropping the list alone would not stop a raise that holds its own reference; the cleared
    // owners do.
    for (const auto& handler : *handlers_) handler->owner = nullptr;
    handlers_.reset();
}

EventBase::operator bool() const {
    return handlers_ && std::ranges::any_of(*handlers_, [](const auto& handler) { return bool(handler->owner); });
}

void EventBase::Raise(void* arguments) const {
    const auto handlers = handlers_;
    if (!handlers) return;
    for (const auto& handler : *handlers)
        if (const Owner owner = handler->owner) Guarded(owner, [&] { handler->call(arguments); });
}
