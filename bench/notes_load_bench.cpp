// Loading a notes file: the data-field reader alone, and the whole load into the notes model
// (decoding, reading the fields, adding them to the notes) at 1 MB, 10 MB and 50 MB.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "notes/data_fields.h"
#include "notes/notes_model.h"
#include "notes/notes_windows.h"
#include "notes/text_decoding.h"
#include "platform/memory_ports.h"
#include "shared/program_state.h"

namespace {

// A text file of `size` bytes: lines of plain and quoted comma-separated fields with accented
// letters, CR LF line ends.
std::string notes_file(std::size_t size) {
    // The quoted field holds a comma that the reader must keep inside one field, and the accented
    // letters are non-ASCII bytes for the decoder.
    const std::string line = "Metro, \"1,5 città\", 39.37 pollici, Fuß\r\n";
    std::string text;
    // Reserving one line beyond size leaves room for the last append, which can overshoot size by
    // less than a line, so it never reallocates.
    text.reserve(size + line.size());
    while (text.size() < size) text += line;
    // Cuts to exactly size bytes, so the last line may stop mid-field without its CR LF.
    text.resize(size);
    return text;
}

// Shows nothing and answers every question with no or back, so no dialog holds up the model;
// run_beside_windows runs the work at once on the calling thread, keeping each timed load
// synchronous.
class NoWindows : public vantile::notes::NotesWindows {
  public:
    void show_open_dialog() override {}
    void show_save_dialog() override {}
    void show_error_window() override {}
    void show_message(const std::string&) override {}
    bool ask_yes_no(const vantile::notes::YesNoQuestion&) override { return false; }
    vantile::notes::DiscardAnswer ask_before_discarding(
        const vantile::notes::DiscardQuestion&) override {
        return vantile::notes::DiscardAnswer::back;
    }
    void set_busy_cursor(bool) override {}
    void open_dialog_done() override {}
    void run_beside_windows(const std::function<void()>& work) override { work(); }
};

// Times only the splitting into field lines, with no decoding and no model.
void BM_DataFieldReader(benchmark::State& state) {
    const std::string text = notes_file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vantile::notes::data_field_lines(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_LoadIntoNotesModel(benchmark::State& state) {
    const std::string bytes = notes_file(static_cast<std::size_t>(state.range(0)));
    vantile::shared::ProgramState program;
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingWindowPlacement placement;
    NoWindows windows;
    for (auto _ : state) {
        // A fresh model each iteration, so every load starts from the same short note instead of
        // growing the previous iteration's text.
        vantile::notes::NotesModel notes(program, clipboard, placement, windows);
        // Existing text in the note, so the load is appended after it, as into a note already in
        // use.
        notes.change_note("text typed before\n", {});
        notes.append_text(vantile::notes::data_field_lines(vantile::notes::decode_text(bytes)));
        // Handing the edits to DoNotOptimize keeps the load's result in use.
        benchmark::DoNotOptimize(notes.take_edits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// 1 << 20 = 1048576 bytes; the arguments are 1, 10 and 50 of these.
constexpr std::int64_t kMegabyte = 1 << 20;

}  // namespace

BENCHMARK(BM_DataFieldReader)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Arg(50 * kMegabyte)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadIntoNotesModel)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Arg(50 * kMegabyte)
    ->Unit(benchmark::kMillisecond);
