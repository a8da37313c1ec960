/*
 * Turns the current design into a PDF or SVG file. The plan is laid out first, then drawn into a
 * string in memory, and only a complete result is passed to ReplaceFile, so a failed drawing never
 * touches the file on disk. The PDF gets its texts from cairo, while for the SVG they are
 * collected and handed to FinishedSvg. The default functions use the same path with default
 * options.
 */
#include "paper/paper_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "files/file_replacement.h"
#include "paper/paper_page.h"
#include "paper/svg_text.h"

namespace zar {
namespace {

// A PDF surface is measured in points: 210 mm come to about 595.28.
constexpr double PointsPerMm = 72 / 25.4;

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        // An exception must not pass through cairo's C code. The status returned instead stays
        // with the surface, where Drawn finds it.
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// The creation time in the PDF's information: none at all, so that the same design
// gives the same file, unless a build asks for one through SOURCE_DATE_EPOCH.
std::string CreationDate() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch) return {};
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    // The whole value must be a number that is not negative: "12x" is refused, while 86400 gives
    // 1970-01-02T00:00:00Z.
    if (*end || errno || seconds < 0) return {};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    char text[32];
    if (!gmtime_r(&t, &utc) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc)) return {};
    return text;
}

CairoSurface PdfSurface(std::string& bytes, const PageLayout& page, const std::string& title) {
    CairoSurface surface(
        cairo_pdf_surface_create_for_stream(Collect, &bytes, page.pageWidth * PointsPerMm, page.pageHeight * PointsPerMm));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "ZAR 1.40");
    // An empty date is left out; cairo would otherwise write the time of the day.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, CreationDate().c_str());
    return surface;
}

// The SVG's units are millimetres of the paper: its size and its view box.
CairoSurface SvgSurface(std::string& bytes, const PageLayout& page) {
    CairoSurface surface(cairo_svg_surface_create_for_stream(Collect, &bytes, page.pageWidth, page.pageHeight));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
    return surface;
}

// The whole file in memory, or nothing when cairo failed.
std::optional<std::string> Drawn(const PlanOnPaper& plan, const PageLayout& page, PaperFormat format, Paper paper) {
    // Declared before the surface, which writes into it through Collect and may do so until it is
    // destroyed, also on the early returns.
    std::string bytes;
    const CairoSurface surface = format == PaperFormat::Pdf ? PdfSurface(bytes, page, plan.title) : SvgSurface(bytes, page);
    std::vector<TextRun> texts;
    {
        const CairoContext cr = ContextFor(surface.get());
        // From here on the page is drawn in millimetres for both formats; the SVG surface has that
        // unit already.
        if (format == PaperFormat::Pdf) cairo_scale(cr.get(), PointsPerMm, PointsPerMm);
        Canvas canvas{cr.get(), {}};
        DrawPage(canvas, plan, page, paper);
        if (format == PaperFormat::Pdf) DrawTexts(cr.get(), canvas.texts);
        texts = std::move(canvas.texts);
        // Checked while the context still exists, as its errors go with it.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    }
    // Cairo may hold back output until the surface is finished, so bytes is complete only after
    // this, and a write error may show only now.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    if (format == PaperFormat::Svg) return FinishedSvg(bytes, texts);
    return bytes;
}

}  // namespace

PaperOutcome WritePaperFile(const std::string& fileName, PaperFormat format, const PaperOptions& options) {
    const PlanOnPaper plan = CurrentPlan();
    const std::optional<PageLayout> page = LayOutPlan(plan, options);
    PaperOutcome outcome;
    // Here fits is false but error is still None, so a caller has to look at fits first.
    if (!page) return outcome;
    outcome.fits = true;
    outcome.scale = page->scale;
    const std::optional<std::string> bytes = Drawn(plan, *page, format, options.paper);
    if (!bytes) {
        outcome.error = FileError::Incomplete;
        return outcome;
    }
    outcome.error = ReplaceFile(fileName, *bytes);
    return outcome;
}

int DefaultPaperScale() {
    // Only lays the page out. With the same default options as WriteDefaultPaper, it gives the
    // scale that one would use for an unchanged design.
    const std::optional<PageLayout> page = LayOutPlan(CurrentPlan(), PaperOptions{});
    return page ? page->scale : 0;
}

FileError WriteDefaultPaper(const std::string& fileName) {
    const PaperOutcome outcome = WritePaperFile(fileName, PaperFormat::Pdf, PaperOptions{});
    // A plan that does not fit carries no error of its own and would otherwise pass for a file
    // written.
    return outcome.fits ? outcome.error : FileError::CannotCreate;
}

}  // namespace zar
