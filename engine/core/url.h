// Opens a web or mail address in the device's own program for it, through the host (the
// desktop's default handler, a new tab in the browser). Only http, https and mailto addresses
// are passed on. Every request shows in the trace; without a host handler nothing else happens.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Url {
public:
    // Returns whether the device took the address.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener);
    // False for an address of another kind (nothing is opened) or one the device refused.
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);
};

}  // namespace engine
