#include "vardata/generator/DataToolsFiles.h"

#include "platform/ui/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <unordered_set>

namespace datatools {

namespace {

std::string reason(int error) { return std::strerror(error); }

std::string cannotRead(const fs::path& p) { return "Unable to read " + displayName(p) + "."; }

std::string cannotWrite(const fs::path& p, const std::string& why)
{
    return "Unable to write " + displayName(p) + " (" + why + ").";
}

std::string created(const fs::path& output) { return "Data file " + displayName(output) + " created."; }

// An input file read in binary, with a large buffer.
class InputFile
{
public:
    explicit InputFile(const fs::path& path)
    {
        m_in.rdbuf()->pubsetbuf(m_buf.get(), kSize);
        std::error_code ec;
        if (!fs::is_directory(path, ec))
            m_in.open(path, std::ios::binary);
    }
    bool isOpen() const { return m_in.is_open(); }
    std::istream& stream() { return m_in; }

private:
    static constexpr std::size_t kSize = 1 << 16;
    std::unique_ptr<char[]> m_buf = std::make_unique<char[]>(kSize);
    std::ifstream m_in;
};

// An output written whole or not at all (ui::WholeFile) through a stream:
// dropped without commit, the target stays as it was.
class ReplacingFile : private std::streambuf
{
public:
    explicit ReplacingFile(const fs::path& target) : m_target(target), m_out(this) {}

    bool open()
    {
        const std::u8string name = m_target.u8string();
        if (m_file.open(QString::fromUtf8(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()))))
            return true;
        m_error = m_file.reason().toStdString();
        return false;
    }

    std::ostream& stream() { return m_out; }

    bool commit()
    {
        if (m_file.commit())
            return true;
        m_error = m_file.reason().toStdString();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    // Unbuffered here: the file gathers small writes itself.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return m_file.write(QByteArrayView(&ch, 1)) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        return m_file.write(QByteArrayView(s, qsizetype(n))) ? n : 0;
    }

    fs::path m_target;
    ui::WholeFile m_file;
    std::ostream m_out;
    std::string m_error;
};

// True when writing `output` would replace one of the inputs.
bool isAnInput(const fs::path& output, const std::vector<fs::path>& inputs)
{
    std::error_code ec;
    if (!fs::exists(output, ec))
        return false;
    for (const fs::path& in : inputs)
        if (fs::equivalent(in, output, ec))
            return true;
    return false;
}

std::string refusedAsInput(const fs::path& output)
{
    return displayName(output) + " is one of the chosen files: choose another name for the output.";
}

// Opens the inputs, writes `output` through `write` and gives the message:
// `done` after the rename, or the failure naming the file.
template <class Write, class Done>
std::string writeFrom(const std::vector<fs::path>& inputs, const fs::path& output, Write write, Done done)
{
    if (isAnInput(output, inputs))
        return refusedAsInput(output);
    std::vector<std::unique_ptr<InputFile>> files;
    for (const fs::path& p : inputs) {
        files.push_back(std::make_unique<InputFile>(p));
        if (!files.back()->isOpen())
            return cannotRead(p);
    }
    ReplacingFile out(output);
    if (!out.open())
        return cannotWrite(output, out.error());
    std::vector<std::istream*> streams;
    for (auto& f : files)
        streams.push_back(&f->stream());
    const std::size_t failed = write(streams, out.stream()); // index + 1 of an input that failed
    if (failed > 0)
        return cannotRead(inputs[failed - 1]);
    if (!out.commit())
        return cannotWrite(output, out.error());
    return done();
}

// The index + 1 of the first reader that failed, else 0.
std::size_t firstFailed(const std::vector<std::unique_ptr<LineReader>>& readers)
{
    for (std::size_t i = 0; i < readers.size(); ++i)
        if (readers[i]->failed())
            return i + 1;
    return 0;
}

std::vector<std::unique_ptr<LineReader>> readersOf(const std::vector<std::istream*>& streams)
{
    std::vector<std::unique_ptr<LineReader>> readers;
    for (std::istream* s : streams)
        readers.push_back(std::make_unique<LineReader>(*s));
    return readers;
}

// The first record of every split file checked as a file name part: the
// message naming the line of the first that cannot serve, else empty.
std::string checkStartNames(const fs::path& input, bool heading, long long perFile)
{
    InputFile file(input);
    if (!file.isOpen())
        return cannotRead(input);
    LineReader in(file.stream());
    std::string record;
    std::size_t lineNo = 0;
    if (heading && in.next(record))
        ++lineNo;
    std::unordered_set<std::string> names;
    for (long long i = 0; in.next(record); ++i) {
        ++lineNo;
        if (i % perFile != 0)
            continue;
        const std::string_view field = firstField(record);
        const std::string line = "Line " + std::to_string(lineNo) + " : ";
        if (const std::string problem = startNameProblem(field); !problem.empty())
            return line + problem + " and cannot name a split file. Nothing was written.";
        if (!names.insert(std::string(field)).second)
            return line + quoted(field) + " already names an earlier split file. Nothing was written.";
    }
    if (in.failed())
        return cannotRead(input);
    return {};
}

// Removes the folder's "<base>_*.txt" files not written by this run; the
// names it could not remove.
std::vector<std::string> removeEarlierSplitFiles(const fs::path& folder, const std::string& base,
                                                 const std::set<std::string>& written)
{
    std::vector<std::string> left;
    const std::string prefix = base + "_";
    std::error_code ec;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        const bool matches = name.size() >= prefix.size() + 4 && name.starts_with(prefix)
            && name.ends_with(".txt");
        std::error_code st;
        if (matches && !written.count(name) && !e.is_directory(st))
            stale.push_back(e.path());
    }
    for (const fs::path& p : stale) {
        std::error_code rm;
        if (!fs::remove(p, rm) && rm)
            left.push_back(displayName(p));
    }
    return left;
}

} // namespace

std::string displayName(const fs::path& path)
{
    const std::u8string name = path.filename().u8string();
    return {reinterpret_cast<const char*>(name.data()), name.size()};
}

std::string unreadable(const std::vector<fs::path>& inputs)
{
    for (const fs::path& p : inputs)
        if (!InputFile(p).isOpen())
            return cannotRead(p);
    return {};
}

std::string combineFiles(const std::vector<fs::path>& inputs, const fs::path& output, char separator)
{
    return writeFrom(
        inputs, output,
        [separator](const std::vector<std::istream*>& streams, std::ostream& out) {
            auto readers = readersOf(streams);
            std::vector<LineReader*> raw;
            for (auto& r : readers)
                raw.push_back(r.get());
            LineWriter w(out);
            combineRows(raw, w, separator);
            return firstFailed(readers);
        },
        [&output] { return created(output); });
}

std::string appendFiles(const std::vector<fs::path>& inputs, const fs::path& output)
{
    return writeFrom(
        inputs, output,
        [](const std::vector<std::istream*>& streams, std::ostream& out) -> std::size_t {
            if (appendTexts(streams, out))
                return 0;
            for (std::size_t i = 0; i < streams.size(); ++i)
                if (streams[i]->bad())
                    return i + 1;
            return 1;
        },
        [&output] { return created(output); });
}

std::string collateFile(const fs::path& input, const fs::path& output, const CollateOptions& options,
                        const Question& ask)
{
    long long shortPages = 0;
    return writeFrom(
        {input}, output,
        [&](const std::vector<std::istream*>& streams, std::ostream& out) -> std::size_t {
            LineReader in(*streams[0]);
            LineWriter w(out);
            std::string heading;
            if (takeHeading(in, ask, heading))
                w.lineWithEnd(heading);
            shortPages = collate(in, w, options);
            return in.failed() ? 1 : 0;
        },
        [&] { return created(output) + (shortPages > 0 ? shortSetWarning(shortPages) : std::string()); });
}

std::string splitFile(const fs::path& input, const SplitOptions& options, const Question& ask)
{
    if (options.perFile < 1)
        throw std::logic_error("splitFile: perFile must be at least 1");
    InputFile file(input);
    if (!file.isOpen())
        return cannotRead(input);
    LineReader in(file.stream());
    std::string heading;
    const bool hasHeading = takeHeading(in, ask, heading);
    if (in.failed())
        return cannotRead(input);
    if (options.includeStart) {
        const std::string problem = checkStartNames(input, hasHeading, options.perFile);
        if (!problem.empty())
            return problem;
    }
    const std::string base = baseName(displayName(input));
    const std::string folderName = "Split Files from " + base;
    const fs::path folder = input.parent_path() / folderName;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        if (!ask(folderName + " Folder already exists. Overwrite ?"))
            return {};
    } else if (!fs::create_directory(folder, ec))
        return "Unable to create the folder " + folderName + " ("
            + (ec ? ec.message() : reason(EEXIST)) + ").";

    std::set<std::string> written;
    std::string record;
    std::size_t k = 0;
    while (in.next(record)) {
        const std::string name = base + "_" + splitNumberPart(++k, record, options.includeStart) + ".txt";
        ReplacingFile out(folder / name);
        if (!out.open())
            return cannotWrite(folder / name, out.error());
        LineWriter w(out.stream());
        if (!heading.empty())
            w.lineWithEnd(heading);
        w.line(record);
        for (long long n = 1; n < options.perFile && in.next(record); ++n)
            w.line(record);
        if (in.failed())
            return cannotRead(input);
        if (!out.commit())
            return cannotWrite(folder / name, out.error());
        written.insert(name);
    }
    if (in.failed())
        return cannotRead(input);
    std::string message = displayName(input) + " split into " + std::to_string(k) + " files.";
    for (const std::string& left : removeEarlierSplitFiles(folder, base, written))
        message += "\rUnable to delete " + left + ".";
    return message;
}

namespace {

// A conversion beside the input: "<base><suffix>" written through `convert`,
// which gives the message's tail.
template <class Convert>
std::string convertBeside(const fs::path& input, const char* suffix, Convert convert)
{
    const fs::path output = input.parent_path() / (baseName(displayName(input)) + suffix);
    std::string tail;
    return writeFrom(
        {input}, output,
        [&](const std::vector<std::istream*>& streams, std::ostream& out) -> std::size_t {
            LineReader in(*streams[0]);
            tail = convert(in, out);
            return in.failed() ? 1 : 0;
        },
        [&] { return displayName(output) + " : Created with " + tail; });
}

std::string rowsAndColumns(const Shape& s)
{
    return std::to_string(s.rows) + " rows and " + std::to_string(s.columns) + " columns.";
}

} // namespace

std::string lineToTabFile(const fs::path& input, long long perRow)
{
    return convertBeside(input, "_tab.txt", [perRow](LineReader& in, std::ostream& out) {
        LineWriter w(out);
        return rowsAndColumns(lineToTab(in, w, perRow));
    });
}

std::string numberToTabFile(const fs::path& input)
{
    return convertBeside(input, "_tab.txt", [](LineReader& in, std::ostream& out) {
        LineWriter w(out);
        return rowsAndColumns(numberToTab(in, w));
    });
}

std::string tabToLineFile(const fs::path& input, bool blanks, bool separator)
{
    return convertBeside(input, "_line.txt", [blanks, separator](LineReader& in, std::ostream& out) {
        const Sets s = tabToLine(in, out, blanks, separator);
        return std::to_string(s.sets) + " sets of data.\rMaximum lines : " + std::to_string(s.maxLines);
    });
}

} // namespace datatools
