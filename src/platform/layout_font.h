// SPDX-License-Identifier: MIT
#pragma once
// The font the layout gave a captioned control, kept on the control so that a caption shown in
// another language can be set in another face and later given back its own.

// own
#include "platform/look.h"

// Qt
#include <QFont>
#include <QVariant>
#include <QWidget>

// std
#include <optional>

namespace kelmo {

inline constexpr const char* LayoutFontProperty = "kelmoLayoutFont";

inline void KeepLayoutFont(QWidget& control, const TFont& font) {
    control.setProperty(LayoutFontProperty, font.qfont());
}

inline std::optional<QFont> LayoutFont(const QWidget& control) {
    const QVariant kept = control.property(LayoutFontProperty);
    if (!kept.isValid()) return std::nullopt;
    return kept.value<QFont>();
}

} // namespace kelmo
