// Writing a file-bound output document while it is made (see PdfSpool_p.h).
#include "PdfSpool_p.h"

#include "PdfEngine_p.h"

#include <qpdf/Buffer.hh>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <zlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <map>

namespace pdfcore {

// The temporary file: buffered appends, reads of what was written.
class SpoolFile
{
public:
    QTemporaryFile tmp;
    std::string buf;
    long long flushed = 0; // bytes on disk
    bool failed = false;
    QString error;
    bool inMemory = false; // snapshot: everything stays in `buf`
    size_t flushAt = size_t(1) << 20; // bytes buffered before they go to disk

    long long pos() const { return flushed + (long long)buf.size(); }
    void put(const char* p, size_t n)
    {
        buf.append(p, n);
        if (buf.size() >= flushAt && !inMemory)
            flush();
    }
    void put(const std::string& s) { put(s.data(), s.size()); }
    void put(const QByteArray& s) { put(s.constData(), size_t(s.size())); }
    void fail(const QString& why)
    {
        if (!failed) {
            failed = true;
            error = why;
        }
    }
    bool flush()
    {
        const char* p = buf.data();
        size_t left = buf.size();
        while (left > 0 && !failed) {
            const ssize_t n = ::write(tmp.handle(), p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fail(QString::fromLocal8Bit(std::strerror(errno)));
                break;
            }
            p += n;
            left -= size_t(n);
        }
        flushed += (long long)buf.size();
        buf.clear();
        return !failed;
    }
    std::string read(long long offset, long long length)
    {
        if (offset >= flushed && offset + length <= pos())
            return buf.substr(size_t(offset - flushed), size_t(length));
        flush();
        std::string out(size_t(length), '\0');
        long long done = 0;
        while (done < length) {
            const ssize_t n = ::pread(tmp.handle(), out.data() + done, size_t(length - done), off_t(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw std::runtime_error("cannot read back the temporary output file");
            done += n;
        }
        return out;
    }
};

namespace {

// Indirect objects a value refers to (direct parts walked through).
// /Parent links are reported as `skipped`: they lead up a tree, not to what
// the object needs.
void refsOf(QPDFObjectHandle o, std::vector<QPDFObjectHandle>& out, std::vector<QPDFObjectHandle>* skipped,
            bool top = true)
{
    if (!top && o.isIndirect()) {
        out.push_back(o);
        return;
    }
    if (o.isStream()) {
        // Entries with null values count as absent (as QPDF's getKeys has it).
        for (auto& [key, value] : o.getDict().getDictAsMap())
            if (key != "/Length" && !value.isNull())
                refsOf(value, out, skipped, false);
    } else if (o.isDictionary()) {
        for (auto& [key, value] : o.getDictAsMap()) {
            if (value.isNull())
                continue;
            if (skipped && (key == "/Parent" || key == "/Annots" || key == "/P")) {
                refsOf(value, *skipped, nullptr, false);
                continue;
            }
            refsOf(value, out, skipped, false);
        }
    } else if (o.isArray()) {
        for (auto const& item : o.aitems())
            refsOf(item, out, skipped, false);
    }
}

std::string objHeader(int id, int gen)
{
    return std::to_string(id) + " " + std::to_string(gen) + " obj\n";
}

void putBytes(std::string& s, unsigned long long v, int width)
{
    for (int i = width - 1; i >= 0; --i)
        s += char((v >> (8 * i)) & 0xff);
}

int bytesFor(unsigned long long v)
{
    int n = 1;
    while (v >>= 8)
        ++n;
    return n;
}

std::string hexOf(const QByteArray& b)
{
    return b.toHex().toUpper().toStdString();
}

} // namespace

OutputTarget outputTarget(const QString& file)
{
    OutputTarget t;
    QFileInfo fi(file);
    // Links are followed as far as they go (a loop stops after 40).
    for (int left = 40; fi.isSymLink() && left > 0; --left)
        fi.setFile(fi.symLinkTarget());
    t.path = fi.absoluteFilePath();
    struct stat st {};
    if (::stat(QFile::encodeName(t.path).constData(), &st) != 0)
        return t; // a new file
    if (S_ISDIR(st.st_mode)) {
        t.error = QStringLiteral("it is a folder");
        t.code = EISDIR;
    } else if ((st.st_mode & 0222) == 0 || ::access(QFile::encodeName(t.path).constData(), W_OK) != 0) {
        t.error = QStringLiteral("it is read-only");
        t.code = (st.st_mode & 0222) == 0 ? EACCES : errno;
    }
    return t;
}

OutputTarget replaceableTarget(const QString& file)
{
    OutputTarget t = outputTarget(file);
    if (!t.error.isEmpty() || !QFileInfo::exists(t.path))
        return t;
    // The name of the spool's own temporary files, so a killed check leaves
    // nothing that removeStaleParts() would not clear.
    const QFileInfo fi(t.path);
    QByteArray probe = QFile::encodeName(fi.absolutePath() + "/." + fi.fileName() + ".XXXXXX.part");
    errno = 0;
    const int fd = ::mkstemps(probe.data(), 5);
    if (fd < 0) {
        t.error = QStringLiteral("its folder takes no new file");
        t.code = errno;
        return t;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return t;
}

void removeStaleParts(const QString& target)
{
    const QFileInfo fi(target);
    const QDir dir = fi.absoluteDir();
    // ".<name>.XXXXXX.part", matched as text (the name may hold wildcards).
    const QString head = "." + fi.fileName() + ".";
    const QStringList parts = dir.entryList({"*.part"}, QDir::Files | QDir::Hidden);
    for (const QString& name : parts) {
        if (name.size() != head.size() + 6 + 5 || !name.startsWith(head))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A run still writing holds the lock of its file.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

std::unique_ptr<Spool> Spool::open(QPDF& pdf, const QString& target, QString* error)
{
    auto file = std::make_shared<SpoolFile>();
    const QString real = outputTarget(target).path;
    removeStaleParts(real);
    const QFileInfo fi(real);
    file->tmp.setFileTemplate(fi.absolutePath() + "/." + fi.fileName() + ".XXXXXX.part");
    if (!file->tmp.open()) {
        if (error)
            *error = file->tmp.errorString();
        return nullptr;
    }
    // Held while the run writes: a later run takes a file without it for
    // one a killed run left.
    ::flock(file->tmp.handle(), LOCK_EX | LOCK_NB);
    std::unique_ptr<Spool> s(new Spool(pdf, file));
    static const char header[] = "%PDF-1.6\n%\xbf\xf7\xa2\xfe\n";
    file->put(header, sizeof header - 1);
    return s;
}

Spool::Spool(QPDF& pdf, std::shared_ptr<SpoolFile> file) : pdf_(pdf), file_(std::move(file))
{
    // Objects other than streams come first: the few that every page or
    // form refers to (boxes, shared resources) get short numbers, the
    // catalog and the root of the page tree (every page's /Parent) the
    // shortest.
    runs_[0] = {1, 5, 8};
    lastId_ = 4;
    QPDFObjectHandle root = pdf_.getTrailer().getKey("/Root");
    if (root.isIndirect()) {
        outId(root);
        if (QPDFObjectHandle pages = root.getKey("/Pages"); pages.isIndirect())
            outId(pages);
    }
}

Spool::Spool(const Spool& from, std::shared_ptr<SpoolFile> file)
    : pdf_(from.pdf_), file_(std::move(file)), held_(from.held_), locs_(from.locs_), ids_(from.ids_), otherIds_(from.otherIds_), lastId_(from.lastId_), runs_{from.runs_[0], from.runs_[1], from.runs_[2], from.runs_[3]},
      roots_(from.roots_), byOut_(from.byOut_), batch_(from.batch_), dry_(true)
{
}

QByteArray Spool::snapshot()
{
    if (file_->failed || finished_)
        return {};
    drain(0);
    auto copy = std::make_shared<SpoolFile>();
    copy->inMemory = true;
    copy->buf = file_->read(0, file_->pos());
    Spool dry(*this, copy);
    if (!dry.finish())
        return {};
    return QByteArray::fromStdString(copy->buf);
}

// Deflates stream data on its own thread, in the order handed on.
struct Spool::Packer
{
    struct Job
    {
        int id = 0;
        std::string entries;
        QByteArray data;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<std::unique_ptr<Job>> jobs; // oldest first
    size_t next = 0;                        // first job not taken by the worker
    bool stop = false;
    std::thread worker{[this] { run(); }};

    ~Packer()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        worker.join();
    }

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || next < jobs.size(); });
            if (stop)
                return;
            Job* job = jobs[next++].get();
            lock.unlock();
            const QByteArray packed = deflateContent(job->data);
            lock.lock();
            if (!packed.isEmpty() || job->data.isEmpty()) {
                job->data = packed;
                job->entries += job->entries.empty() ? "/Filter /FlateDecode" : " /Filter /FlateDecode";
            }
            job->done = true;
            if (next == jobs.size())
                finished.notify_all(); // caught up: the writer may be waiting
        }
    }
};

void Spool::putDeflated(int id, std::string entries, QByteArray data)
{
    if (!packer_)
        packer_ = std::make_unique<Packer>();
    auto job = std::make_unique<Packer::Job>();
    job->id = id;
    job->entries = std::move(entries);
    job->data = std::move(data);
    // The worker is woken for a batch at a time: a wake-up per stream
    // costs more than deflating it.
    bool batch = false;
    {
        std::lock_guard lock(packer_->mutex);
        packer_->jobs.push_back(std::move(job));
        batch = packer_->jobs.size() - packer_->next >= 16;
    }
    if (batch)
        packer_->wake.notify_one();
    drain(64);
}

void Spool::drain(size_t keep)
{
    if (!packer_)
        return;
    for (;;) {
        std::unique_ptr<Packer::Job> job;
        {
            std::unique_lock lock(packer_->mutex);
            if (packer_->jobs.size() <= keep)
                return;
            if (!packer_->jobs.front()->done) {
                packer_->wake.notify_one();
                packer_->finished.wait(lock, [this] { return packer_->jobs.front()->done; });
            }
            job = std::move(packer_->jobs.front());
            packer_->jobs.pop_front();
            --packer_->next;
        }
        putStreamHead(job->id, job->entries, job->data.size());
        putData(job->data.constData(), size_t(job->data.size()));
        putStreamEnd();
    }
}

Spool::~Spool() = default; // the file removes itself unless committed

QString Spool::path() const { return file_->tmp.fileName(); }
bool Spool::failed() const { return file_->failed; }
QString Spool::error() const { return file_->error; }

size_t Spool::written() const
{
    size_t n = 0;
    for (int id = 1; id <= lastId_; ++id)
        if (const Loc* l = locs_.find(id); l && l->written())
            ++n;
    return n;
}

Spool::Loc& Spool::loc(int id)
{
    return locs_.at(id);
}

int Spool::knownId(QPDFObjGen og) const
{
    if (og.getGen() == 0) {
        const size_t i = size_t(og.getObj());
        return i < ids_.size() ? ids_[i] : 0;
    }
    auto it = otherIds_.find(og);
    return it == otherIds_.end() ? 0 : it->second;
}

bool Spool::isWritten(QPDFObjGen og) const
{
    const int id = knownId(og);
    const Loc* l = id > 0 ? locs_.find(id) : nullptr;
    return l && l->written();
}

int Spool::newId(int kind)
{
    Run& r = runs_[kind];
    if (r.next >= r.end) {
        r.next = lastId_ + 1;
        r.end = r.next + r.size;
        r.size = std::min(256, 2 * r.size);
        lastId_ = r.end - 1;
    }
    loc(r.next).setAssigned();
    return r.next++;
}

int Spool::outId(QPDFObjectHandle o)
{
    const QPDFObjGen og = o.getObjGen();
    if (const int id = knownId(og))
        return id;
    const int id = newId(o.isStream() ? kStream : kObject);
    remember(og, id);
    return id;
}

void Spool::remember(QPDFObjGen og, int id)
{
    byOut_[id] = og;
    if (og.getGen() == 0) {
        const size_t i = size_t(og.getObj());
        if (i >= ids_.size())
            ids_.resize(i + 1 + ids_.size() / 2, 0);
        ids_[i] = id;
    } else {
        otherIds_[og] = id;
    }
}

namespace {

bool plainName(const std::string& n)
{
    if (n.size() < 2 || n[0] != '/')
        return false;
    for (size_t i = 1; i < n.size(); ++i) {
        const unsigned char c = uchar(n[i]);
        if (c <= 32 || c >= 127 || std::strchr("()<>[]{}/%#", c))
            return false;
    }
    return true;
}

// A name of QPDF's as PDF text. QPDF holds a stray # of the file (one not
// followed by two hexadecimal digits) as a null byte, which it writes back
// as it was read, and readers warn about; it is written as the # it stands
// for ("#23", which QPDF takes as an escape in a name it is given).
void putName(std::string name, std::string& out)
{
    if (plainName(name)) {
        out += name;
        return;
    }
    for (size_t at; (at = name.find('\0')) != std::string::npos;)
        name.replace(at, 1, "#23");
    out += QPDFObjectHandle::newName(name).unparse();
}

} // namespace

void Spool::unparse(QPDFObjectHandle o, std::string& out, bool top, const std::function<int(QPDFObjectHandle)>* ref)
{
    if (!top && o.isIndirect()) {
        out += std::to_string(ref ? (*ref)(o) : outId(o));
        out += " 0 R";
        return;
    }
    if (o.isDictionary()) {
        out += "<<";
        for (auto& [key, value] : o.getDictAsMap()) {
            if (value.isNull())
                continue;
            out += ' ';
            putName(key, out);
            out += ' ';
            unparse(value, out, false, ref);
        }
        out += " >>";
    } else if (o.isArray()) {
        out += '[';
        for (auto const& item : o.aitems()) {
            out += ' ';
            unparse(item, out, false, ref);
        }
        out += " ]";
    } else if (o.isName()) {
        putName(o.getName(), out);
    } else if (o.isInitialized()) {
        out += top ? o.unparseResolved() : o.unparse();
    } else {
        out += "null";
    }
}

void Spool::writeStream(QPDFObjectHandle s, int id, const std::function<int(QPDFObjectHandle)>* ref)
{
    QPDFObjectHandle dict = s.getDict();
    QPDFObjectHandle filter = dict.getKey("/Filter");
    QPDFObjectHandle parms = dict.getKey("/DecodeParms");
    std::shared_ptr<Buffer> raw = s.getRawStreamData();
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(raw->getBuffer()),
                                              qsizetype(raw->getSize()));
    QByteArray packed;
    const bool compress = filter.isNull() || (filter.isArray() && filter.getArrayNItems() == 0);
    if (compress) {
        // Unfiltered data (fonts, forms made of several streams) is deflated.
        packed = deflateContent(data);
        if (!packed.isEmpty() || data.isEmpty()) {
            data = packed;
            filter = QPDFObjectHandle::newName("/FlateDecode");
            parms = QPDFObjectHandle::newNull();
        } else {
            filter = QPDFObjectHandle::newNull();
        }
    }
    QPDFObjectHandle written = dict.shallowCopy();
    written.replaceKey("/Length", QPDFObjectHandle::newInteger(data.size()));
    if (filter.isNull())
        written.removeKey("/Filter");
    else
        written.replaceKey("/Filter", filter);
    if (parms.isNull())
        written.removeKey("/DecodeParms");
    else
        written.replaceKey("/DecodeParms", parms);
    loc(id).setOffset(file_->pos());
    std::string text = objHeader(id, 0);
    unparse(written, text, false, ref);
    file_->put(text);
    file_->put("\nstream\n", 8);
    file_->put(data);
    // No end of line before endstream: /Length is exact (QPDF writes it so too).
    file_->put("endstream\nendobj\n", 17);
    if (file_->failed || dry_ || ref)
        return;
    // Written: out of memory, its number kept for what refers to it. (Not a
    // null: QPDF drops dictionary entries that refer to nulls.)
    pdf_.replaceObject(s.getObjGen(), QPDFObjectHandle::newInteger(0));
}

void Spool::putObject(int id, std::string body, bool page)
{
    if (file_->failed || finished_)
        return;
    if (page) {
        holdPage(id, std::move(body));
        return;
    }
    loc(id).setPage(false);
    enqueue(id, std::move(body));
}

void Spool::enqueue(int id, std::string body)
{
    loc(id).setQueued();
    batch_.emplace_back(id, std::move(body));
    if (batch_.size() >= kPerStream)
        flushObjectStream();
}

void Spool::putStreamHead(int id, const std::string& entries, long long length)
{
    loc(id).setOffset(file_->pos());
    std::string text = objHeader(id, 0);
    // Entries may end in a space of their own: one space between them and /Length.
    text += "<< ";
    text += entries;
    if (!entries.empty() && entries.back() != ' ')
        text += ' ';
    text += "/Length ";
    text += std::to_string(length);
    text += " >>\nstream\n";
    file_->put(text);
}

void Spool::putData(const char* data, size_t size)
{
    file_->put(data, size);
}

void Spool::putStreamEnd()
{
    file_->put("endstream\nendobj\n", 17);
}

int Spool::writeDetached(QPDFObjectHandle root)
{
    std::map<QPDFObjGen, int> numbers;
    std::vector<QPDFObjectHandle> todo;
    const std::function<int(QPDFObjectHandle)> ref = [&](QPDFObjectHandle o) {
        auto [it, added] = numbers.emplace(o.getObjGen(), 0);
        if (added) {
            it->second = newId(o.isStream() ? kStream : kObject);
            todo.push_back(o);
        }
        return it->second;
    };
    const int id = ref(root);
    while (!todo.empty()) {
        QPDFObjectHandle o = todo.back();
        todo.pop_back();
        const int n = numbers[o.getObjGen()];
        if (o.isStream()) {
            writeStream(o, n, &ref);
        } else {
            std::string body;
            unparse(o, body, true, &ref);
            putObject(n, std::move(body));
        }
    }
    return id;
}

int Spool::refer(QPDFObjectHandle o)
{
    const int id = outId(o);
    if (!isWritten(o.getObjGen()))
        roots_.insert(o.getObjGen());
    return id;
}

void Spool::bind(QPDFObjectHandle o, int id)
{
    const QPDFObjGen og = o.getObjGen();
    if (id <= 0 || og.getObj() <= 0)
        return;
    loc(id).setAssigned();
    remember(og, id);
}

QPDFObjectHandle Spool::reference(int id)
{
    return QPDFObjectHandle::newOperator(std::to_string(id) + " 0 R");
}

int Spool::referenced(QPDFObjectHandle o)
{
    if (!o.isOperator())
        return 0;
    const std::string v = o.getOperatorValue();
    return v.size() > 4 && v.compare(v.size() - 4, 4, " 0 R") == 0 ? std::atoi(v.c_str()) : 0;
}

void Spool::queueObject(QPDFObjectHandle o)
{
    const int id = outId(o);
    std::string body;
    unparse(o, body, true);
    enqueue(id, std::move(body));
}

void Spool::flushObjectStream()
{
    if (batch_.empty())
        return;
    const int sid = newId(kStream);
    const size_t count = batch_.size();
    std::string head, bodies;
    for (size_t i = 0; i < count; ++i) {
        head += std::to_string(batch_[i].first) + " " + std::to_string(bodies.size()) + " ";
        bodies += batch_[i].second;
        bodies += '\n';
        loc(batch_[i].first).setStream(sid, unsigned(i));
    }
    head.back() = '\n';
    batch_.clear();
    // One piece of text, compressed in place (a long page list is large),
    // at the best level: object streams are a small part of the file, and
    // their text of like dictionaries gives way most to the longer search.
    const size_t first = head.size();
    head += bodies;
    std::string().swap(bodies);
    const QByteArray packed = CompressZLib(QByteArray::fromRawData(head.data(), qsizetype(head.size())), 9);
    std::string().swap(head);
    loc(sid).setOffset(file_->pos());
    file_->put(objHeader(sid, 0));
    file_->put("<< /Type /ObjStm /N " + std::to_string(count) + " /First " + std::to_string(first)
               + " /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n");
    objStreams_[sid] = {file_->pos(), packed.size(), int(first)};
    file_->put(packed);
    file_->put("endstream\nendobj\n", 17);
}

int Spool::writePage(QPDFObjectHandle page, const std::set<QPDFObjGen>& keepOpen)
{
    if (file_->failed || finished_ || !page.isDictionary())
        return 0;
    std::vector<QPDFObjectHandle> todo, skipped;
    refsOf(page, todo, &skipped);
    std::set<QPDFObjGen> seen;
    while (!todo.empty()) {
        QPDFObjectHandle o = todo.back();
        todo.pop_back();
        const QPDFObjGen id = o.getObjGen();
        if (isWritten(id) || settled_.count(id) || !seen.insert(id).second)
            continue;
        if (keepOpen.count(o.getObjGen())) {
            roots_.insert(o.getObjGen());
            continue;
        }
        if (o.isStream()) {
            refsOf(o, todo, nullptr);
            writeStream(o, outId(o));
            continue;
        }
        // Non-stream objects stay in memory until finish(); what they lead to
        // is walked once. Other pages and their annotations are not followed.
        roots_.insert(o.getObjGen());
        if (o.isDictionary() && (o.getKey("/Type").isNameAndEquals("/Page")
                                 || o.getKey("/Type").isNameAndEquals("/Annot")))
            continue;
        settled_.insert(id);
        refsOf(o, todo, &skipped);
    }
    for (auto& o : skipped)
        if (o.isIndirect() && !isWritten(o.getObjGen()))
            roots_.insert(o.getObjGen());
    // Annotations written already (a page read back) let the page go too.
    bool annotsOpen = false;
    if (QPDFObjectHandle annots = page.getKey("/Annots"); annots.isArray()) {
        for (auto const& a : annots.aitems())
            annotsOpen = annotsOpen || (a.isIndirect() && !isWritten(a.getObjGen())) || (!a.isIndirect() && !referenced(a));
    } else {
        annotsOpen = page.hasKey("/Annots");
    }
    if (file_->failed || !page.isIndirect() || annotsOpen)
        return 0;
    // The page itself: written, and its QPDF object forgotten (the caller
    // reuses it for another page).
    const QPDFObjGen og = page.getObjGen();
    const int id = outId(page);
    std::string body;
    unparse(page, body, true);
    holdPage(id, std::move(body));
    roots_.erase(og);
    settled_.erase(og);
    byOut_.erase(id);
    if (og.getGen() == 0)
        ids_[size_t(og.getObj())] = 0;
    else
        otherIds_.erase(og);
    return id;
}

void Spool::holdPage(int id, std::string body)
{
    if (!held_ && !dry_) {
        auto held = std::make_shared<SpoolFile>();
        held->tmp.setFileTemplate(file_->tmp.fileTemplate());
        held->flushAt = size_t(64) << 10; // small pieces of text: a small buffer
        if (held->tmp.open()) {
            // Locked as the output's own temporary file is (see removeStaleParts).
            ::flock(held->tmp.handle(), LOCK_EX | LOCK_NB);
            held_ = std::move(held);
        }
    }
    Loc& l = loc(id);
    l.setPage(true);
    if (!held_ || dry_) {
        enqueue(id, std::move(body));
        return;
    }
    // Its length, then its text.
    std::string len;
    putBytes(len, body.size(), 4);
    l.setHeld(held_->pos());
    held_->put(len);
    held_->put(body);
    if (held_->failed)
        file_->fail(held_->error);
}

std::string Spool::readHeld(long long at)
{
    const std::string len = held_->read(at, 4);
    unsigned long long n = 0;
    for (char c : len)
        n = (n << 8) | uint8_t(c);
    return held_->read(at + 4, (long long)n);
}

void Spool::packHeld()
{
    if (!held_)
        return;
    for (int id = 1; id <= lastId_; ++id) {
        Loc& l = loc(id);
        if (l.held() < 0)
            continue;
        enqueue(id, readHeld(l.held()));
    }
}

std::string Spool::readBack(int id)
{
    const Loc& l = loc(id);
    if (l.held() >= 0)
        return readHeld(l.held());
    if (l.stream() == -1) {
        for (auto const& [queued, body] : batch_)
            if (queued == id)
                return body;
        return {};
    }
    auto it = objStreams_.find(l.stream());
    if (it == objStreams_.end())
        return {};
    // Pages read back in order lie in the same object stream.
    if (unpackedStream_ != l.stream()) {
        const std::string packed = file_->read(it->second.offset, it->second.length);
        unpacked_ = DecompressZLib(QByteArray::fromRawData(packed.data(), qsizetype(packed.size())));
        unpackedStream_ = l.stream();
    }
    const QByteArray& data = unpacked_;
    // The header: object number and offset pairs.
    const QList<QByteArray> head = data.left(it->second.first).simplified().split(' ');
    const qsizetype k = 2 * qsizetype(l.index()) + 1;
    if (k >= head.size())
        return {};
    const qsizetype from = it->second.first + head[k].toLongLong();
    const qsizetype to = k + 2 < head.size() ? it->second.first + head[k + 2].toLongLong() : data.size();
    return data.mid(from, to - from).toStdString();
}


std::string Spool::pageText(int id)
{
    if (id <= 0 || id > lastId_ || !loc(id).page() || !loc(id).written())
        return {};
    return readBack(id);
}

QPDFObjectHandle Spool::readPage(int id)
{
    if (id <= 0 || id > lastId_ || !loc(id).page() || !loc(id).written())
        return {};
    const std::string text = readBack(id);
    if (text.empty())
        return {};
    QPDF scratch;
    scratch.emptyPDF();
    return renumbered(QPDFObjectHandle::parse(&scratch, text));
}

QPDFObjectHandle Spool::renumbered(QPDFObjectHandle o, int depth)
{
    if (o.isIndirect())
        return adopt(o.getObjectID(), depth + 1);
    if (o.isDictionary()) {
        // (getKeys() would leave out the references, which are nulls here.)
        auto r = QPDFObjectHandle::newDictionary();
        for (auto const& [key, value] : o.getDictAsMap())
            r.replaceKey(key, renumbered(value, depth));
        return r;
    }
    if (o.isArray()) {
        auto r = QPDFObjectHandle::newArray();
        for (int i = 0; i < o.getArrayNItems(); ++i)
            r.appendItem(renumbered(o.getArrayItem(i), depth));
        return r;
    }
    return o;
}

QPDFObjectHandle Spool::adopt(int id, int depth)
{
    if (auto it = byOut_.find(id); it != byOut_.end() && it->second.getObj() > 0)
        return pdf_.getObject(it->second);
    // Streams and other pages stay in the file, named by a stand-in; other
    // objects written straight to the file (copied from a source) come back
    // as QPDF objects bound to their number, so the page can be read and
    // they are not written again.
    if (id <= 0 || id > lastId_ || loc(id).stream() == 0 || loc(id).page() || depth > kAdoptDepth)
        return Spool::reference(id);
    const std::string text = readBack(id);
    if (text.empty())
        return Spool::reference(id);
    QPDFObjectHandle h = pdf_.makeIndirectObject(QPDFObjectHandle::newNull());
    const QPDFObjGen og = h.getObjGen();
    byOut_[id] = og;
    if (size_t(og.getObj()) >= ids_.size())
        ids_.resize(size_t(og.getObj()) + 1 + ids_.size() / 2, 0);
    ids_[size_t(og.getObj())] = id;
    QPDF scratch;
    scratch.emptyPDF();
    pdf_.replaceObject(og, renumbered(QPDFObjectHandle::parse(&scratch, text), depth));
    return pdf_.getObject(og);
}

bool Spool::finish()
{
    if (finished_)
        return !file_->failed;
    drain(0);
    packer_.reset();
    finished_ = true;
    try {
        QPDFObjectHandle trailer = pdf_.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (info.isDictionary() && !info.isIndirect() && !dry_) {
            info = pdf_.makeIndirectObject(info);
            trailer.replaceKey("/Info", info);
        }
        std::vector<QPDFObjectHandle> todo;
        todo.push_back(trailer.getKey("/Root"));
        if (info.isIndirect())
            todo.push_back(info);
        for (auto const& og : roots_)
            todo.push_back(pdf_.getObject(og));
        std::set<QPDFObjGen> seen;
        while (!todo.empty()) {
            QPDFObjectHandle o = todo.back();
            todo.pop_back();
            if (!o.isIndirect())
                continue;
            const QPDFObjGen id = o.getObjGen();
            if (isWritten(id) || !seen.insert(id).second)
                continue;
            refsOf(o, todo, nullptr);
            if (o.isStream())
                writeStream(o, outId(o));
            else
                queueObject(o);
        }
        // Numbers given to references that lead nowhere: null objects.
        for (int id = 1; id <= lastId_; ++id) {
            Loc& l = loc(id);
            if (l.assigned() && !l.written())
                enqueue(id, "null");
        }
        packHeld();
        flushObjectStream();
        if (!dry_)
            held_.reset();
        writeXref();
        if (dry_)
            return !file_->failed;
        file_->flush();
        if (!file_->failed && ::fdatasync(file_->tmp.handle()) != 0)
            file_->fail(QString::fromLocal8Bit(std::strerror(errno)));
    } catch (std::exception& e) {
        file_->fail(QString::fromLocal8Bit(e.what()));
    }
    return !file_->failed;
}

void Spool::writeXref()
{
    // Numbers of the last runs that were never given take no rows.
    int top = lastId_;
    while (top > 0 && !loc(top).written())
        --top;
    long long maxField = 0;
    for (int i = 1; i <= top; ++i) {
        const Loc& l = loc(i);
        maxField = std::max(maxField, l.offset() >= 0 ? l.offset() : (long long)l.stream());
    }
    const int xid = top + 1;
    const long long xoff = file_->pos();
    maxField = std::max(maxField, xoff);
    const int w2 = bytesFor((unsigned long long)maxField);
    const int rowLen = 1 + w2 + 1;
    // Rows with the PNG "up" predictor (each byte minus the one above it),
    // deflated as they are made.
    std::string packed, rows, prev(size_t(rowLen), '\0'), row;
    z_stream z{};
    deflateInit(&z, 6);
    auto pack = [&](bool last) {
        z.next_in = reinterpret_cast<Bytef*>(rows.data());
        z.avail_in = uInt(rows.size());
        char out[16384];
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(out, sizeof out - z.avail_out);
        } while (z.avail_out == 0 || (last && z.avail_in > 0));
        rows.clear();
    };
    for (int id = 0; id <= xid; ++id) {
        row.clear();
        if (id == 0) {
            putBytes(row, 0, 1);
            putBytes(row, 0, w2);
            putBytes(row, 0, 1);
        } else if (id == xid) {
            putBytes(row, 1, 1);
            putBytes(row, (unsigned long long)xoff, w2);
            putBytes(row, 0, 1);
        } else {
            const Loc& l = loc(id);
            if (l.offset() >= 0) {
                putBytes(row, 1, 1);
                putBytes(row, (unsigned long long)l.offset(), w2);
                putBytes(row, 0, 1);
            } else if (l.stream() > 0) {
                putBytes(row, 2, 1);
                putBytes(row, (unsigned long long)l.stream(), w2);
                putBytes(row, (unsigned long long)l.index(), 1);
            } else {
                putBytes(row, 0, 1);
                putBytes(row, 0, w2);
                putBytes(row, 0, 1);
            }
        }
        rows += char(2);
        for (int k = 0; k < rowLen; ++k)
            rows += char(uint8_t(row[size_t(k)]) - uint8_t(prev[size_t(k)]));
        prev.swap(row);
        if (rows.size() >= 65536)
            pack(false);
    }
    pack(true);
    deflateEnd(&z);
    QByteArray idBytes(16, Qt::Uninitialized);
    for (int i = 0; i < 16; ++i)
        idBytes[i] = char(QRandomGenerator::global()->bounded(256));
    QPDFObjectHandle trailer = pdf_.getTrailer();
    auto ref = [this](QPDFObjectHandle o) { return std::to_string(outId(o)) + " 0 R"; };
    std::string dict = "<< /Type /XRef /Size " + std::to_string(xid + 1) + " /W [ 1 " + std::to_string(w2)
                       + " 1 ] /Root " + ref(trailer.getKey("/Root"));
    if (trailer.getKey("/Info").isIndirect())
        dict += " /Info " + ref(trailer.getKey("/Info"));
    dict += " /ID [ <" + hexOf(idBytes) + "> <" + hexOf(idBytes) + "> ]";
    dict += " /DecodeParms << /Columns " + std::to_string(rowLen) + " /Predictor 12 >>";
    dict += " /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>";
    file_->put(objHeader(xid, 0));
    file_->put(dict);
    file_->put("\nstream\n", 8);
    file_->put(packed);
    file_->put("endstream\nendobj\n", 17);
    file_->put("startxref\n" + std::to_string(xoff) + "\n%%EOF\n");
}

bool Spool::commit(const QString& target)
{
    if (!finished_ || file_->failed)
        return false;
    const OutputTarget real = outputTarget(target);
    if (!real.error.isEmpty()) {
        file_->fail(real.error);
        return false;
    }
    const QByteArray from = QFile::encodeName(file_->tmp.fileName());
    const QByteArray to = QFile::encodeName(real.path);
    // Same permissions as a file written directly: an existing file's, else
    // the default for new files.
    struct stat st {};
    mode_t mode;
    if (::stat(to.constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(file_->tmp.handle(), mode);
    if (::rename(from.constData(), to.constData()) != 0) {
        file_->fail(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    file_->tmp.setAutoRemove(false);
    return true;
}

} // namespace pdfcore
