/* Compiled as pedantic C99, which is the whole test. */

#include <tavro_input.h>
#include <tavro_input_abi.h>
