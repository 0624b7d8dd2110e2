// Checking a PNG file without decoding its pixels.
#pragma once

// True when the file at `path` holds a PNG picture as the decoder reads one: the signature, a
// valid IHDR first, at least one IDAT, every chunk up to IEND (or the end of the file) whole and
// each critical chunk's CRC right. Sets the picture's size. The compressed pixels are not
// inflated, so a file cut off exactly between two IDAT chunks passes here though it would not
// decode.
bool check_png_file(const char* path, int* width, int* height);
