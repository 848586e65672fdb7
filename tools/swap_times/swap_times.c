/* Loaded with LD_PRELOAD into the game by tools/window-rate: writes the time of every presented frame, that is
 * of every return from SDL_GL_SwapWindow, to the file that SWAP_TIMES names, one a line, in nanoseconds of the
 * monotonic clock, and beside it the processor time that all the game's threads have used so far. A line is
 * written as each frame is presented, so a game that is killed leaves them all. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapWindow)(void *window);

void SDL_GL_SwapWindow(void *window) {
  static SwapWindow real;
  static int file = -1;
  if (real == NULL) {
    real = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    const char *path = getenv("SWAP_TIMES");
    if (path != NULL) file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  }
  if (real != NULL) real(window);
  struct timespec now, used;
  clock_gettime(CLOCK_MONOTONIC, &now);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  if (file >= 0)
    dprintf(file, "%lld %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
            (long long)used.tv_sec * 1000000000LL + used.tv_nsec);
}
