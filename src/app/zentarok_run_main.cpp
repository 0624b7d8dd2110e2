// Headless runner: placeholder until it lands.
#include <cstdio>

int main() {
  fprintf(stderr, "zentarok-run: not built yet\n");
  return 2;
}
