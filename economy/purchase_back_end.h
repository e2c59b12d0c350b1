// What the store manager asks of a platform store: buy a product, restore earlier purchases.
// Each answer comes through a callback, at once or later on the main thread. A real store goes
// behind this interface; the one here answers every request with "store not available", so
// nothing is ever granted.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tandrel::economy {

struct PurchaseAnswer {
    bool succeeded = false;
    std::string productId;
    std::string message;  // why it failed
};

class PurchaseBackEnd {
public:
    virtual ~PurchaseBackEnd() = default;
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseAnswer&)> done) = 0;
    virtual void Restore(std::function<void(bool succeeded, const std::string& message)> done) = 0;
};

// No store on this platform: every purchase and restore fails at once.
class UnavailableStore final : public PurchaseBackEnd {
public:
    static constexpr const char* kMessage = "store not available";
    void Purchase(const std::string& productId, std::function<void(const PurchaseAnswer&)> done) override {
        if (done) done({false, productId, kMessage});
    }
    void Restore(std::function<void(bool, const std::string&)> done) override {
        if (done) done(false, kMessage);
    }
};

}  // namespace tandrel::economy
