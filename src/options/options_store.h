// SPDX-License-Identifier: MIT
#pragma once
// The player's own choices (display, zoom, and whatever the game adds beside its documented
// menus), kept per player in the native settings file under the configuration folder
// ($XDG_CONFIG_HOME/kelmo/kelmo.conf on Linux). They are read at start-up and written at once
// when changed. A play folder's own data never goes here.
//
// The values themselves are listed in options/option_values.h, one line each.

// Qt
#include <QSettings>
#include <QVariant>

// std
#include <functional>
#include <memory>

namespace kelmo {

// One stored value: its key in the settings file and its value until the player chooses one.
template <typename T> struct Option {
    const char* key;
    T fallback;
};

class OptionsStore {
public:
    OptionsStore();
    ~OptionsStore();

    template <typename T> T Get(const Option<T>& option) const {
        const QVariant stored = settings_->value(QLatin1String(option.key));
        if (!stored.isValid() || !stored.canConvert<T>()) return option.fallback;
        return stored.value<T>();
    }

    // Writes the value to the file at once, then tells OnChange.
    template <typename T> void Set(const Option<T>& option, const T& value) {
        settings_->setValue(QLatin1String(option.key), QVariant::fromValue(value));
        settings_->sync();
        if (OnChange) OnChange(option.key);
    }

    // Called with the key of each value that changed.
    std::function<void(const char* key)> OnChange;

    // Forgets every choice (tests start each window from the defaults).
    void Clear();

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace kelmo
