/*
 * Sorts the exception in flight by rethrowing it, so it must be called from within a catch block.
 */
#include <tavro_input/boundary/call_frame.hpp>

#include <cstdlib>
#include <exception>
#include <new>

namespace tavro_input::boundary {

void report_unexpected_failure(FfiCallStatus* status) noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // Caught before std::exception, its base, which would otherwise turn exhausted memory into
        // a status.
        std::abort();
    } catch (const std::exception& failure) {
        *status = {TAVRO_INPUT_CALL_UNEXPECTED, Buffer::copy_of(failure.what())};
    } catch (...) {
        *status = {TAVRO_INPUT_CALL_UNEXPECTED, Buffer::copy_of("Unknown panic!")};
    }
}

}  // namespace tavro_input::boundary
