/* The JSON entry from C: latch the primary modifier, then press Z on a Windows host. */

#include <tavro_input.h>

#include <stdio.h>

static void show(const char* method, const char* args) {
    char* answer = tavro_input_call(method, args);
    printf("%-20s %s\n", method, answer);
    tavro_input_free(answer);
}

int main(void) {
    show("latchState.new", NULL);
    show("latchState.toggle", "{\"handle\":1,\"modifiers\":8}");
    show("latchState.routeKey", "{\"handle\":1,\"key\":{\"char\":\"z\"},\"host\":\"windows\"}");
    show("handle.release", "{\"handle\":1}");
    show("latchState.state", "{\"handle\":1}");
    return 0;
}
