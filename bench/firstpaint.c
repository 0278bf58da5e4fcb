/* Notes when a program first puts pixels on the X display, for the start-up
 * figure of the benchmark. Loaded with LD_PRELOAD, it wraps the libxcb calls
 * that Qt's X backing store draws a window with; the first call writes the
 * CLOCK_MONOTONIC time in nanoseconds to the file named by
 * HB_BENCH_PAINT_FILE (written aside and renamed, so a reader sees either no
 * file or the whole number). Nothing else changes in the program. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    unsigned int sequence;
} cookie_t;
typedef struct connection connection_t;

static atomic_int noted;

static void notePaint(void) {
    if (atomic_exchange(&noted, 1))
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("HB_BENCH_PAINT_FILE");
    if (!path || !*path)
        return;
    char aside[4096];
    snprintf(aside, sizeof aside, "%s.part", path);
    const int fd = open(aside, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    char text[32];
    const int n = snprintf(text, sizeof text, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    const int ok = write(fd, text, (size_t)n) == n;
    close(fd);
    if (ok)
        rename(aside, path);
}

/* The real function: libxcb-shm arrives with Qt's platform plugin, opened
 * with local symbols, so RTLD_NEXT alone does not find it. */
static void* lookup(const char* name, const char* library) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (!handle)
            handle = dlopen(library, RTLD_LAZY);
        if (handle)
            found = dlsym(handle, name);
    }
    if (!found) {
        fprintf(stderr, "firstpaint: %s not found in %s\n", name, library);
        abort();
    }
    return found;
}

/* dlsym hands back an object pointer; copy it into the function pointer. */
#define NEXT(name, library)                                                                                  \
    static __typeof__(&name) real;                                                                           \
    if (!real) {                                                                                             \
        void* found = lookup(#name, library);                                                                \
        memcpy(&real, &found, sizeof real);                                                                  \
    }

cookie_t xcb_put_image(connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                       uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth,
                       uint32_t data_len, const uint8_t* data) {
    NEXT(xcb_put_image, "libxcb.so.1");
    notePaint();
    return real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
}

cookie_t xcb_shm_put_image(connection_t* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                           uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
                           uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                           uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    NEXT(xcb_shm_put_image, "libxcb-shm.so.0");
    notePaint();
    return real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y,
                depth, format, send_event, shmseg, offset);
}

cookie_t xcb_copy_area(connection_t* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t src_x, int16_t src_y,
                       int16_t dst_x, int16_t dst_y, uint16_t width, uint16_t height) {
    NEXT(xcb_copy_area, "libxcb.so.1");
    notePaint();
    return real(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
}
