/*
 * Holds the game record and hashes its raw bytes. Padding counts too, so records with equal fields
 * can still hash differently if their padding differs.
 */
#include "record/game.h"

#include <cstring>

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

uint64_t digest_bytes(const void* bytes, size_t size) {
  constexpr uint64_t PRIME = 0x9E3779B97F4A7C15ull;
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                      0x082EFA98EC4E6C89ull};
  size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (int k = 0; k < 4; ++k) {
      uint64_t word;
      // memcpy reads the word without needing p to be aligned for it.
      std::memcpy(&word, p + i + 8 * k, sizeof word);
      lane[k] = (lane[k] ^ word) * PRIME;
      lane[k] ^= lane[k] >> 29;
    }
  }
  uint64_t h = size;
  for (uint64_t v : lane) h = (h ^ v) * PRIME;
  // Bytes left over from the 32-byte blocks go in singly: a size of 70 leaves six.
  for (; i < size; ++i) h = (h ^ p[i]) * PRIME;
  return h ^ (h >> 32);
}

uint64_t game_digest() {
  return digest_bytes(&g, sizeof g);
}
