// Keyrunner.exe is built without exceptions (keyrunner_size_options in the top
// CMakeLists): no code of ours throws or catches one. Where the C++ library would throw
// (no memory, a length past its limit, a position out of range, an empty function called),
// the program ends at once here, as it did when that exception went uncaught. Defined here, these keep the
// library's exception objects, its unwinder and the threads library that needs out of the
// program. No new handler is ever set, so operator new has nothing to retry with.

#include <bits/functexcept.h>   // the library's own declarations of the helpers below
#include <cstdlib>
#include <new>

namespace std {

void __throw_bad_exception() { std::abort(); }
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_cast() { std::abort(); }
void __throw_bad_function_call() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_domain_error(const char*) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_runtime_error(const char*) { std::abort(); }
void __throw_range_error(const char*) { std::abort(); }
void __throw_overflow_error(const char*) { std::abort(); }
void __throw_underflow_error(const char*) { std::abort(); }

}  // namespace std

void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    std::abort();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// A call through an abstract class's table, which the library reports before it ends.
extern "C" void __cxa_pure_virtual() { std::abort(); }
