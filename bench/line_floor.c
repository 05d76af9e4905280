/* The floor for a long line: a minimal C program that reads all of its input
   into memory, scans it once for the ends of its lines (the C library's
   memchr) and writes every line back once (as the equation's echo does). It
   takes its memory as quadratic does, in huge pages where the system has
   them, grown without copying. Whatever quadratic spends beyond this on a
   long coefficient is its own. */
#define _GNU_SOURCE
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

int main(void) {
  size_t size = (size_t)1 << 21, have = 0;
  char* text = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ssize_t got;
  while (text != MAP_FAILED) {
    madvise(text, size, MADV_HUGEPAGE);
    while (have < size && (got = read(0, text + have, size - have)) > 0) have += (size_t)got;
    if (have < size) break;
    text = mremap(text, size, size * 2, MREMAP_MAYMOVE);
    size *= 2;
  }
  if (text == MAP_FAILED) return 1;
  for (const char* line = text; line < text + have;) {
    const char* end = memchr(line, '\n', (size_t)(text + have - line));
    if (!end) end = text + have;
    for (const char* put = line; put < end;) {
      ssize_t written = write(1, put, (size_t)(end - put));
      if (written <= 0) return 1;
      put += written;
    }
    line = end + 1;
  }
  return 0;
}
