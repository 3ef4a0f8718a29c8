// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the spin box as its text and checks Value against a separate statement of
// the rule: an optional sign and decimal digits making a signed 32-bit integer, else 0.

#include "SpinModel.h"
#include "vcl/TSpinEdit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    vcl::TSpinEdit spin(nullptr);
    spin.SetText(text);
    const long long expected = model::SpinValue(text);
    if (spin.Value() != expected) {
        std::fprintf(stderr, "Value %d, expected %lld for a text of %zu bytes\n", spin.Value(), expected, size);
        std::abort();
    }
    return 0;
}
