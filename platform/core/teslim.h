#pragma once
// Marks for a thread checker at the places where one thread hands data to another through Qt
// (thread pool, posted events, blocking queued calls). Qt's own locks are not visible to a
// checker run over our code alone, so without these marks every such hand-off looks like a race.
//   TeslimEt(yer): everything this thread wrote so far is handed over at `yer`;
//   TeslimAl(yer): this thread takes what was handed over at `yer`, before reading any of it.
// `yer` is any address both sides know without reading the handed-over memory (the receiving
// object's own address, or a static). Outside an instrumented build both are empty.

#if defined(__SANITIZE_THREAD__)
#define DRAVIK_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DRAVIK_TSAN 1
#endif
#endif

#ifdef DRAVIK_TSAN
extern "C" void __tsan_acquire(void* adres);
extern "C" void __tsan_release(void* adres);
inline void TeslimEt(const void* yer) { __tsan_release(const_cast<void*>(yer)); }
inline void TeslimAl(const void* yer) { __tsan_acquire(const_cast<void*>(yer)); }
#else
inline void TeslimEt(const void*) {}
inline void TeslimAl(const void*) {}
#endif
