/* TAVRO_INPUT_API marks a symbol of the shared library. */

#ifndef TAVRO_INPUT_EXPORT_H
#define TAVRO_INPUT_EXPORT_H

#if !defined(TAVRO_INPUT_BUILDING)
#define TAVRO_INPUT_VISIBILITY
#elif defined(_WIN32)
#define TAVRO_INPUT_VISIBILITY __declspec(dllexport)
#else
#define TAVRO_INPUT_VISIBILITY __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
/* C++ needs C linkage to keep the exported names unmangled. C has no such syntax, so its branch
   adds the visibility alone. */
#define TAVRO_INPUT_API extern "C" TAVRO_INPUT_VISIBILITY
#else
#define TAVRO_INPUT_API TAVRO_INPUT_VISIBILITY
#endif

#endif
