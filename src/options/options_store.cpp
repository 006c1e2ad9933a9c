// SPDX-License-Identifier: MIT
#include "options/options_store.h"

namespace kelmo {

OptionsStore::OptionsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("kelmo"), QStringLiteral("kelmo"))) {
    // Read now, at start-up, rather than at the first look.
    settings_->sync();
}

OptionsStore::~OptionsStore() = default;

void OptionsStore::Clear() {
    settings_->clear();
    settings_->sync();
}

} // namespace kelmo
