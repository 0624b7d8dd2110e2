/*
 * Holds the single game record and hashes all its bytes, any padding included, with 64-bit FNV-1a.
 */
#include "shell/game.h"

Game g;

uint64_t hash_bytes(const void* bytes, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  uint64_t h = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

uint64_t game_hash() {
  return hash_bytes(&g, sizeof g);
}
