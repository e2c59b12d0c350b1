// Cancellation for routines that take a token: the source cancels, the tokens it hands out
// read it. A default token is never cancelled. Waits given a token end early once it is.
#pragma once

#include <memory>

namespace engine::tasks {

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const { return state_ && *state_; }
    // False for a default token, which nothing can cancel.
    bool CanBeCancelled() const { return state_ != nullptr; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
    std::shared_ptr<const bool> state_;
};

class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<bool>(false)) {}
    void Cancel() { *state_ = true; }
    bool IsCancelled() const { return *state_; }
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<bool> state_;
};

}  // namespace engine::tasks
