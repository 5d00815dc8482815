// The most heap memory held at once while a piece of code ran, from the sanitizer's
// allocation hooks; the memory-bound checks of the loader tests use it.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVARIN_HAS_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVARIN_HAS_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef TOLVARIN_HAS_ALLOCATION_HOOKS
// The sanitizer runtime's allocator hooks (gcc ships no header for them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                          void (*free_hook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace TestSupport {

#ifdef TOLVARIN_HAS_ALLOCATION_HOOKS
namespace Detail {
inline std::atomic<long long> g_live{0}, g_peak{0};
inline std::atomic<bool> g_counting{false};
inline void OnMalloc(const volatile void* p, std::size_t size) {
    if (!g_counting) return;
    long long live = g_live += static_cast<long long>(size);
    long long peak = g_peak;
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {}
    (void)p;
}
inline void OnFree(const volatile void* p) {
    if (!g_counting || !p) return;
    g_live -= static_cast<long long>(__sanitizer_get_allocated_size(p));
}
}  // namespace Detail
#endif

// Bytes held at the peak above what was held when it started; none without the hooks.
inline std::optional<long long> PeakAllocatedBytes(const std::function<void()>& run) {
#ifdef TOLVARIN_HAS_ALLOCATION_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(Detail::OnMalloc, Detail::OnFree) != 0;
    Detail::g_live = 0;
    Detail::g_peak = 0;
    Detail::g_counting = installed;
    run();
    Detail::g_counting = false;
    if (!installed) return std::nullopt;
    return Detail::g_peak.load();
#else
    run();
    return std::nullopt;
#endif
}

}  // namespace TestSupport
