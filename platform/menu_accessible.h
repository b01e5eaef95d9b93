#pragma once

namespace pse::platform {

// Menu items that tell a screen reader their keys. Qt's own items report neither the mnemonic nor
// the shortcut in a form AT-SPI readers take (Orca hears none), so a menu bar item here answers
// "<Alt>d" for "&Datei" and an item "k;<Alt>b:k;<Control>c" for "&Kopieren" with Ctrl+C: mnemonic,
// the keys from the menu bar, and the shortcut, as GTK reports them. Installed once, before the
// first menu is built.
void InstallMenuAccessibility();

} // namespace pse::platform
