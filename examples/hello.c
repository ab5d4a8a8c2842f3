/* The JSON entry from C: latch the primary modifier, then press Z on a Windows host. */

#include <tavro_input.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Prints the answer to a call, and returns the handle that it gives, or 0. */
static unsigned long long show(const char* method, const char* args) {
    static const char key[] = "\"handle\":";
    char* answer = tavro_input_call(method, args);
    const char* handle = strstr(answer, key);
    const unsigned long long given = handle != NULL ? strtoull(handle + sizeof key - 1, NULL, 10) : 0;
    printf("%-20s %s\n", method, answer);
    tavro_input_free(answer);
    return given;
}

/* Calls a method on the object `handle`, with `more` arguments after the handle. */
static void show_on(const char* method, unsigned long long handle, const char* more) {
    char args[128];
    snprintf(args, sizeof args, "{\"handle\":%llu%s}", handle, more);
    show(method, args);
}

int main(void) {
    const unsigned long long latch = show("latchState.new", NULL);
    show_on("latchState.toggle", latch, ",\"modifiers\":8");
    show_on("latchState.routeKey", latch, ",\"key\":{\"char\":\"z\"},\"host\":\"windows\"");
    show_on("handle.release", latch, "");
    show_on("latchState.state", latch, "");
    return 0;
}
