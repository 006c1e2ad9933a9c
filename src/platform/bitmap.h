// SPDX-License-Identifier: MIT
#pragma once
// A picture owned by the game: loaded from a Windows BMP file, drawn by the canvas.

// Qt
#include <QImage>

// std
#include <string>

namespace kelmo {

class TBitmap {
public:
    // Loads the file (found without regard to letter case when the exact name is missing); the
    // picture takes the file's size. InOutError when the file is missing, cut short or not a
    // bitmap.
    void LoadFromFile(const std::string& gamePath);

    // A picture made by the game rather than read from a file.
    void Assign(const QImage& image) { image_ = image; }

    // A blank picture of the given size.
    void SetSize(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

    // Drops the picture; drawing it afterwards draws nothing.
    void Release() { image_ = QImage(); }

private:
    QImage image_;
};

} // namespace kelmo
