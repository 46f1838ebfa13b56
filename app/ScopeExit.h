// The handlers' protected blocks: an action that runs when a scope ends, however it ends.
#pragma once

#include <exception>
#include <utility>

namespace ykew {

template <class Action> class ScopeExit {
public:
    explicit ScopeExit(Action action)
        : action_(std::move(action)), pendingFailures_(std::uncaught_exceptions()) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    // When the scope is left by a failure, that failure is the one the user is shown: a second
    // one raised while cleaning up is dropped rather than ending the program.
    ~ScopeExit() noexcept(false) {
        if (std::uncaught_exceptions() > pendingFailures_) {
            try {
                action_();
            } catch (...) {
            }
        } else {
            action_();
        }
    }

private:
    Action action_;
    int pendingFailures_;
};

} // namespace ykew
