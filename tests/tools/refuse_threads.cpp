// Preloaded into a test, this makes the system refuse threads as a loaded
// one does (EAGAIN): from the TESSIVO_REFUSE_THREADS_FROM-th thread asked
// for on, every other one, so that refusals fall both on the first helper a
// piece of work asks for and on later ones.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

namespace {
std::atomic<int> Asked{0};
} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument)
{
    using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<TCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    static const int from = [] {
        const char* value = std::getenv("TESSIVO_REFUSE_THREADS_FROM");
        return value ? std::atoi(value) : 0;
    }();
    const int asked = ++Asked;
    if (from > 0 && asked >= from && (asked - from) % 2 == 0)
        return EAGAIN;
    return create(thread, attributes, start, argument);
}
