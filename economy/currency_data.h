// One currency entry of the wallet: its key and its balance (which may go below 0).
#pragma once

#include <cstdint>
#include <string>

namespace tandrel::economy {

struct CurrencyData {
    std::string Key;
    int32_t Amount = 0;
};

}  // namespace tandrel::economy
