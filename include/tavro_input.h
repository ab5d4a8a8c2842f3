/* The JSON entry: every operation of tavro-input by name. docs/json-api.md lists the methods.
 *
 * Envelope   Every answer is compact JSON with sorted members, in one of two forms:
 *                {"ok":<result>}
 *                {"error":{"code":"<stable code>","message":"<English text for logs>"}}
 *            A call never fails in any other way, and no exception reaches the caller.
 *
 * Failure    The code "internal" stands for an unexpected failure while the call reads its
 *            arguments, runs its method or writes its result, such as exhausted memory. Every object
 *            that the method touched is left as it was, or with the method's whole change, and goes
 *            on working; the answer does not say which. A constructor that fails this way leaves
 *            no object, and its handle goes to the next. Exhausted memory anywhere else, as when
 *            malloc has no room for the answer, ends the process.
 *
 * Depth      A result, like an argument, nests at most 127 levels; an answer and the arguments
 *            object take one more. A reader for answers must allow 128.
 *
 * Ownership  The library reads its arguments only during the call. An answer is the caller's, to
 *            be given to tavro_input_free once and unchanged. An object that a method creates lives
 *            until "handle.release" or the end of the process.
 *
 * Threads    Any thread may call any function at any time. All callers in a process share one
 *            table of handles. Calls on one object take turns; all others run in parallel.
 */

#ifndef TAVRO_INPUT_H
#define TAVRO_INPUT_H

#include <stdint.h>

#include "tavro_input_export.h"

/* Runs `method` with `args`, the text of a JSON object; both are NUL-terminated UTF-8. NULL or
 * blank `args` mean no arguments. Never returns NULL. */
TAVRO_INPUT_API char* tavro_input_call(const char* method, const char* args);

/* Releases an answer. NULL is ignored. */
TAVRO_INPUT_API void tavro_input_free(char* answer);

/* The version of these three functions and of the envelope: 1. */
TAVRO_INPUT_API uint32_t tavro_input_abi_version(void);

#endif
