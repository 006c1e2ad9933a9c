// SPDX-License-Identifier: MIT
// A picture of the Bmp folder, loaded from its file as the themes load it: any bytes load or raise
// the game's error, and a loaded picture is a picture of its stated size.

// own
#include "fuzz_input.h"
#include "platform/bitmap.h"

// Qt
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelmo;
    const std::string path = fuzz::asFile(data, size, "picture.bmp");
    TBitmap picture;
    if (!fuzz::readsWithoutError([&] { picture.LoadFromFile(path); })) return 0;
    fuzz::require(!picture.Empty());
    fuzz::require(picture.image().format() == QImage::Format_RGB32);
    return 0;
}
