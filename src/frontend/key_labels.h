// The names of keys as a player reads them on the screen.
#pragma once

// The arrows in the player's words (Japanese draws them as arrows); every other key as its cap
// reads and settings.toml writes it ("Z", "LShift", "Escape"). nullptr for a key no one may bind.
const char* key_label(int code);
