// Save and load of the key set file through our codec: WriteKeySetEntries and Serialize
// into a new file or over the file a save made, Parse and ReadKeySetEntries of it, and the
// load of a 10 MB file. Heap counters: the most bytes live at once during one iteration.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchEntries.h"
#include "catalogue/KeySetFile.h"
#include "platform/sim/IconvCodePage.h"

namespace {

std::atomic<long long> g_liveBytes{0};
std::atomic<long long> g_peakBytes{0};

void CountAllocation(void* block) {
    const long long live = g_liveBytes += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peakBytes.load();
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {}
}

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    CountAllocation(block);
    return block;
}
void operator delete(void* block) noexcept {
    if (!block) return;
    g_liveBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

const IconvCodePage& CodePage() {
    static const IconvCodePage codePage;
    return codePage;
}

// A file a save made; with a byte-order mark, in that encoding.
std::string SavedFile(int count, std::string_view byteOrderMark = {}) {
    ProfileDocument file = ProfileDocument::Parse(byteOrderMark, CodePage());
    WriteKeySetEntries(file, BenchEntries(count));
    return file.Serialize();
}

// Reports the peak of live heap bytes above what was live when the measured part began.
class HeapPeak {
public:
    HeapPeak() : m_base(g_liveBytes.load()) { g_peakBytes = m_base; }
    void Report(benchmark::State& state) {
        state.counters["peak_heap_KB"] = double(g_peakBytes.load() - m_base) / 1024.0;
    }

private:
    long long m_base;
};

void BM_SaveIntoNewFile(benchmark::State& state) {
    const HotKeyList list = BenchEntries(static_cast<int>(state.range(0)));
    HeapPeak peak;
    for (auto _ : state) {
        ProfileDocument file(CodePage());
        WriteKeySetEntries(file, list);
        benchmark::DoNotOptimize(file.Serialize());
    }
    peak.Report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The save as SaveKeySetFile does it over the file of an earlier save.
void BM_SaveOverSavedFile(benchmark::State& state) {
    const HotKeyList list = BenchEntries(static_cast<int>(state.range(0)));
    const std::string before = SavedFile(static_cast<int>(state.range(0)));
    HeapPeak peak;
    for (auto _ : state) {
        ProfileDocument file = ProfileDocument::Parse(before, CodePage());
        WriteKeySetEntries(file, list);
        benchmark::DoNotOptimize(file.Serialize());
    }
    peak.Report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Parse and ReadKeySetEntries of the bytes at each iteration, which must give the entries.
void MeasureLoad(benchmark::State& state, const std::string& bytes, std::size_t entryCount) {
    HeapPeak peak;
    for (auto _ : state) {
        const std::vector<HotKeyItem> entries = ReadKeySetEntries(ProfileDocument::Parse(bytes, CodePage()));
        if (entries.size() != entryCount) state.SkipWithError("not the entries the file holds");
        benchmark::DoNotOptimize(entries.data());
    }
    peak.Report(state);
}

void LoadSavedFile(benchmark::State& state, std::string_view byteOrderMark) {
    MeasureLoad(state, SavedFile(static_cast<int>(state.range(0)), byteOrderMark),
                static_cast<std::size_t>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Load(benchmark::State& state) { LoadSavedFile(state, {}); }
void BM_LoadUtf8File(benchmark::State& state) { LoadSavedFile(state, "\xEF\xBB\xBF"); }

// A key set file of 10 MB: 100,000 saved entries and a hostile count.
void BM_Load10MegabyteFile(benchmark::State& state) {
    std::string bytes = SavedFile(100000);
    while (bytes.size() < (10u << 20)) bytes += "; padding line that no read uses\r\n";
    bytes.replace(bytes.find("KeySetCount=100000"), 18, "KeySetCount=2147483647");
    MeasureLoad(state, bytes, 100000);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}

// A hostile file of 60 bytes: a count in the billions and one VK line at the bound of the
// load, so that 100,000 positions load, all but the last without a line.
void BM_LoadHostileCount(benchmark::State& state) {
    MeasureLoad(state, "[Count]\r\nKeySetCount=2147483647\r\n[VK]\r\nVK_99999=F5\r\n", 100000);
}

}  // namespace

BENCHMARK(BM_SaveIntoNewFile)->Arg(11)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOverSavedFile)->Arg(11)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(11)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadUtf8File)->Arg(11)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load10MegabyteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHostileCount)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
