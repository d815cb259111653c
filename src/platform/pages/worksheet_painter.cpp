// The worksheet's pages as the HTML worksheet's style lays them out (src/trace/worksheet.cpp): the
// same margins, fonts, spacing, frames and rules, on whatever paper the device has.
#include "pages_side.h"

#include "printed_document.h"
#include "worksheet_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// In millimetres, as the style gives them.
constexpr double MarginTop = 14;
constexpr double MarginSide = 15;
constexpr double HeadingGap = 2;
constexpr double ParagraphGap = 2;
constexpr double PupilGap = 3;
constexpr double PictureAbove = 2;
constexpr double PictureBelow = 3;
constexpr double PictureFrame = 0.3;
constexpr double Rule = 0.3;
constexpr double PaddingAcross = 1.5;
constexpr double PaddingDown = 1;
// The exercise's rows leave the pupil this much height to write in.
constexpr double ExerciseWriting = 6.5;
constexpr double ResultAbove = 3;
constexpr double FigureAbove = 3;
constexpr double SwatchSide = 3;
constexpr double SwatchBorder = 0.2;
constexpr double SwatchGap = 1;
constexpr double SwatchDrop = 0.3;
// The answers' sentences keep at least this width; the stack column gives way first.
constexpr double NarrowestSentences = 50;
// Beyond a text's measured width in its cell, so that no rounding breaks it onto two lines.
constexpr double MeasureSlack = 0.2;

// In points.
constexpr double BodyPoints = 11;
constexpr double HeadingPoints = 15;
constexpr double KeyPoints = 9.5;

// The exercise's columns for the action and the stack, as shares of the table's width.
constexpr double ActionShare = 0.30;
constexpr double StackShare = 0.45;

const QColor HeaderFill(0xe8, 0xe8, 0xe8);

QFont PageFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Text broken into lines of a given width, measured on the device it is drawn on.
class Text {
public:
    Text(const QString& text, const QFont& font, QPaintDevice* device, double width,
         Qt::Alignment alignment = Qt::AlignLeft, double first_indent = 0,
         const QList<QTextLayout::FormatRange>& formats = {})
        : layout_(std::make_unique<QTextLayout>(text, font, device)) {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->setFormats(formats);
        layout_->beginLayout();
        double y = 0;
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            const double indent = layout_->lineCount() == 1 ? first_indent : 0;
            line.setLeadingIncluded(true);
            line.setLineWidth(std::max(1.0, width - indent));
            line.setPosition(QPointF(indent, y));
            y += line.height();
        }
        layout_->endLayout();
    }

    int lines() const { return layout_->lineCount(); }
    double line_height(int k) const { return layout_->lineAt(k).height(); }
    double height() const { return height(0, lines()); }
    double height(int from, int to) const {
        double sum = 0;
        for (int k = from; k < to; ++k)
            sum += line_height(k);
        return sum;
    }
    // The baseline of the first line below the text's top.
    double ascent() const { return lines() > 0 ? layout_->lineAt(0).ascent() : 0; }
    // Draws lines from..to-1 with the top of line `from` at `top_left`.
    void draw(QPainter& painter, QPointF top_left, int from, int to) const {
        if (from >= to)
            return;
        const QPointF origin = top_left - QPointF(0, layout_->lineAt(from).y());
        for (int k = from; k < to; ++k)
            layout_->lineAt(k).draw(&painter, origin);
    }

private:
    std::unique_ptr<QTextLayout> layout_;
};

// The pages as they fill: the room left on the page, and the next page when a block needs it.
class Flow {
public:
    Flow(QPainter& painter, QPagedPaintDevice& device)
        : painter(painter), device(device), dpi(device.logicalDpiY()), width(device.width()),
          height(device.height()) {}

    QPainter& painter;
    QPagedPaintDevice& device;
    double dpi;
    double width;
    double height;
    double y = 0;
    // Nothing is drawn on this page yet.
    bool fresh = true;
    // A page could not be begun: nothing more is drawn.
    bool failed = false;

    double mm(double millimetres) const { return millimetres * dpi / 25.4; }
    double room() const { return height - y; }
    void next_page() {
        if (!device.newPage())
            failed = true;
        y = 0;
        fresh = true;
    }
    // Makes room for a block `h` high: on the next page unless it fits below what is there.
    void place(double h) {
        if (!fresh && h > room())
            next_page();
    }
    void advance(double h) {
        y += h;
        fresh = false;
    }
};

void Paragraph(Flow& flow, const QString& text, const QFont& font, double gap_after,
               const QList<QTextLayout::FormatRange>& formats = {}) {
    const Text lines(text, font, &flow.device, flow.width, Qt::AlignLeft, 0, formats);
    flow.place(lines.height());
    lines.draw(flow.painter, QPointF(0, flow.y), 0, lines.lines());
    flow.advance(lines.height() + flow.mm(gap_after));
}

// The running text with its terms in bold.
void RunningText(Flow& flow, const std::vector<WorksheetRun>& runs) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const WorksheetRun& run : runs) {
        const QString piece = Q(run.text);
        if (run.bold) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(text.size());
            range.length = static_cast<int>(piece.size());
            range.format.setFontWeight(QFont::Bold);
            formats.append(range);
        }
        text += piece;
    }
    Paragraph(flow, text, PageFont(BodyPoints), ParagraphGap, formats);
}

// The picture's box on the page: as wide as on the HTML page, or the page's width where that is
// narrower, and as high as the drawing area's proportions make it.
QSizeF PictureBox(const Flow& flow, const WorksheetPicture& picture) {
    const double width = std::min(flow.mm(WorksheetPictureWidthMm), flow.width);
    return {width, width * picture.picture.layout.height() / picture.picture.layout.width()};
}

// The picture framed on every side, centred, with its gaps above and below.
void Picture(Flow& flow, const WorksheetPicture& picture) {
    const QSizeF box = PictureBox(flow, picture);
    flow.place(flow.mm(PictureAbove) + box.height());
    flow.y += flow.mm(PictureAbove);
    const QRectF outer(QPointF((flow.width - box.width()) / 2, flow.y), box);
    const double frame = flow.mm(PictureFrame);
    const QRectF inner = outer.adjusted(frame, frame, -frame, -frame);
    platform_detail::PaintPicture(flow.painter, inner, picture.picture, picture.edges,
                                  {.area_bevel = false, .square_scale = WorksheetSquareScale});
    flow.painter.setPen(QPen(Qt::black, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    flow.painter.setBrush(Qt::NoBrush);
    flow.painter.drawRect(outer.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    flow.advance(box.height() + flow.mm(PictureBelow));
}

// A cell of a table: its text, and the colour of the swatch before it, when it has one.
struct Cell {
    QString text;
    const ComponentColour* swatch = nullptr;
};

struct Column {
    double width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A table with rules round every cell and its header on every page it runs over. A row goes onto
// the next page whole unless it is taller than a page, which alone is cut, between lines.
class Table {
public:
    Table(Flow& flow, std::vector<Column> columns, const std::vector<std::string>& header,
          const QFont& font, double least_height)
        : flow_(flow), columns_(std::move(columns)), font_(font), header_font_(font),
          least_height_(least_height) {
        header_font_.setBold(true);
        for (const std::string& title : header)
            header_.push_back({Q(title)});
    }

    void row(const std::vector<Cell>& cells) {
        if (!started_) {
            // The header never stands alone at the foot of a page.
            flow_.place(HeaderHeight() + least_height_);
            Header();
            started_ = true;
        }
        const std::vector<Text> texts = Lay(cells, font_, false);
        std::vector<int> next(texts.size(), 0);
        for (;;) {
            const double room = flow_.room() - 2 * flow_.mm(PaddingDown);
            bool whole = true;
            double used = 0;
            std::vector<int> upto(texts.size());
            for (std::size_t c = 0; c < texts.size(); ++c) {
                int k = next[c];
                double h = 0;
                while (k < texts[c].lines() && h + texts[c].line_height(k) <= room)
                    h += texts[c].line_height(k++);
                // A row cut across pages still moves on by a line on each of them.
                if (k == next[c] && k < texts[c].lines() && !CanMove())
                    h += texts[c].line_height(k++);
                whole = whole && k == texts[c].lines();
                used = std::max(used, h);
                upto[c] = k;
            }
            // A row keeps its least height; the parts of one cut across pages need not.
            const double padded = used + 2 * flow_.mm(PaddingDown);
            const double h = whole ? std::max(least_height_, padded) : padded;
            if ((!whole || h > flow_.room()) && CanMove()) {
                NextPage();
                continue;
            }
            Draw(cells, texts, next, upto, h, false);
            ++rows_on_page_;
            if (whole)
                return;
            next = upto;
            NextPage();
        }
    }

private:
    // Whether a row that does not fit can go onto the next page instead of being cut: unless the
    // page holds only the header, at its top.
    bool CanMove() const { return rows_on_page_ > 0 || !header_at_top_; }

    std::vector<Text> Lay(const std::vector<Cell>& cells, const QFont& font, bool header) const {
        std::vector<Text> texts;
        const double padding = flow_.mm(PaddingAcross);
        for (std::size_t c = 0; c < cells.size() && c < columns_.size(); ++c) {
            const double indent = cells[c].swatch != nullptr
                                      ? flow_.mm(SwatchSide + 2 * SwatchBorder + SwatchGap)
                                      : 0;
            texts.emplace_back(cells[c].text, font, &flow_.device, columns_[c].width - 2 * padding,
                               header ? Qt::AlignLeft : columns_[c].alignment, indent);
        }
        return texts;
    }

    double HeaderHeight() const {
        double h = 0;
        for (const Text& text : Lay(header_, header_font_, true))
            h = std::max(h, text.height());
        return h + 2 * flow_.mm(PaddingDown);
    }

    void Header() {
        header_at_top_ = flow_.fresh;
        const std::vector<Text> texts = Lay(header_, header_font_, true);
        std::vector<int> upto;
        for (const Text& text : texts)
            upto.push_back(text.lines());
        Draw(header_, texts, std::vector<int>(texts.size(), 0), upto, HeaderHeight(), true);
        rows_on_page_ = 0;
    }

    void NextPage() {
        flow_.next_page();
        Header();
    }

    // Draws lines from[c]..upto[c]-1 of each cell in a row `h` high at the flow's place.
    void Draw(const std::vector<Cell>& cells, const std::vector<Text>& texts,
              const std::vector<int>& from, const std::vector<int>& upto, double h, bool header) {
        QPainter& painter = flow_.painter;
        const double top = flow_.y;
        const double padding = flow_.mm(PaddingAcross);
        const double down = flow_.mm(PaddingDown);
        double x = 0;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const QRectF box(x, top, columns_[c].width, h);
            if (header)
                painter.fillRect(box, HeaderFill);
            painter.setPen(Qt::black);
            texts[c].draw(painter, QPointF(x + padding, top + down), from[c], upto[c]);
            if (cells[c].swatch != nullptr && from[c] == 0 && upto[c] > 0)
                Swatch(*cells[c].swatch, x + padding, top + down + texts[c].ascent());
            x += columns_[c].width;
        }
        // The rules of the collapsed borders, over the cells' edges.
        painter.setPen(
            QPen(Qt::black, flow_.mm(Rule), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        x = 0;
        for (const Column& column : columns_) {
            painter.drawRect(QRectF(x, top, column.width, h));
            x += column.width;
        }
        flow_.advance(h);
    }

    // The colour's swatch, framed, standing on the line of the text a little below its baseline.
    void Swatch(const ComponentColour& colour, double left, double baseline) {
        QPainter& painter = flow_.painter;
        const double border = flow_.mm(SwatchBorder);
        const double side = flow_.mm(SwatchSide + 2 * SwatchBorder);
        const QRectF box(left, baseline + flow_.mm(SwatchDrop) - side, side, side);
        painter.fillRect(box, QColor::fromRgb(static_cast<QRgb>(colour.rgb())));
        painter.setPen(QPen(Qt::black, border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(box.adjusted(border / 2, border / 2, -border / 2, -border / 2));
    }

    Flow& flow_;
    std::vector<Column> columns_;
    QFont font_;
    QFont header_font_;
    double least_height_;
    std::vector<Cell> header_;
    bool started_ = false;
    bool header_at_top_ = false;
    int rows_on_page_ = 0;
};

double TextWidth(const QFont& font, QPaintDevice* device, const QString& text) {
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

// The exercise's columns: the action and the stack take their shares of the width, to write in;
// the step and the count share the rest by what they hold.
std::vector<Column> ExerciseColumns(const Flow& flow, const WorksheetPages& pages) {
    QFont header = PageFont(BodyPoints, true);
    const QFont body = PageFont(BodyPoints);
    const double padding = 2 * flow.mm(PaddingAcross) + flow.mm(MeasureSlack);
    const auto header_width = [&](std::size_t c) {
        return c < pages.exercise_columns.size()
                   ? TextWidth(header, &flow.device, Q(pages.exercise_columns[c]))
                   : 0.0;
    };
    double step =
        std::max(header_width(0), TextWidth(body, &flow.device, QString::number(pages.last_step))) +
        padding;
    double count = header_width(3) + padding;
    double action = flow.width * ActionShare;
    double stack = flow.width * StackShare;
    const double rest = flow.width - action - stack - step - count;
    if (rest >= 0) {
        const double fits = step + count;
        step += rest * step / fits;
        count += rest * count / fits;
    } else {
        stack = std::max(stack + rest, padding);
    }
    return {{step, Qt::AlignRight}, {action}, {stack}, {count}};
}

// The answers' cells, column by column.
std::vector<Cell> AnswerCells(const WorksheetAnswer& row) {
    return {{Q(row.step)},
            {Q(row.action)},
            {Q(row.vertex)},
            {Q(row.stack)},
            {Q(row.components)},
            {row.colour != nullptr ? Q(std::string(row.colour->name)) : QString(), row.colour},
            {Q(row.explanation)}};
}

// The answers' columns: the numbers, the actions and the colours as wide as what they hold, the
// stack as wide as its column's characters, the sentences in the rest.
std::vector<Column> AnswerColumns(const Flow& flow, const WorksheetPages& pages) {
    const QFont header = PageFont(KeyPoints, true);
    const QFont body = PageFont(KeyPoints);
    QPaintDevice* device = &flow.device;
    std::vector<double> widest(pages.answer_columns.size(), 0.0);
    for (std::size_t c = 0; c < widest.size(); ++c)
        widest[c] = TextWidth(header, device, Q(pages.answer_columns[c]));
    const double swatch = flow.mm(SwatchSide + 2 * SwatchBorder + SwatchGap);
    pages.answers([&](const WorksheetAnswer& row) {
        const std::vector<Cell> cells = AnswerCells(row);
        for (std::size_t c = 0; c < cells.size() && c < widest.size(); ++c)
            widest[c] = std::max(widest[c], TextWidth(body, device, cells[c].text) +
                                                (cells[c].swatch != nullptr ? swatch : 0));
    });
    const double padding = 2 * flow.mm(PaddingAcross) + flow.mm(MeasureSlack);
    std::vector<Column> columns;
    for (std::size_t c = 0; c < widest.size(); ++c)
        columns.push_back({widest[c] + padding, Qt::AlignLeft});
    if (columns.size() != 7)
        return columns;
    for (const std::size_t number : {0, 2, 4})
        columns[number].alignment = Qt::AlignRight;
    const double character = TextWidth(body, device, QStringLiteral("0"));
    const double fits = columns[0].width + columns[1].width + columns[2].width + columns[4].width +
                        columns[5].width;
    const double least_stack = 4 * character + padding;
    double stack = static_cast<double>(pages.stack_column) * character + padding;
    stack = std::max(least_stack, std::min(stack, flow.width - fits - flow.mm(NarrowestSentences)));
    columns[3].width = stack;
    columns[6].width = std::max(padding + character, flow.width - fits - stack);
    return columns;
}

void Exercise(Flow& flow, const WorksheetPages& pages) {
    if (!pages.heading.empty())
        Paragraph(flow, Q(pages.heading), PageFont(HeadingPoints, true), HeadingGap);
    if (!pages.pupil_line.empty())
        Paragraph(flow, Q(pages.pupil_line), PageFont(BodyPoints), PupilGap);
    Paragraph(flow, Q(pages.source_line), PageFont(BodyPoints), ParagraphGap);
    Picture(flow, pages.exercise_picture);
    RunningText(flow, pages.instruction);
    Table table(flow, ExerciseColumns(flow, pages), pages.exercise_columns, PageFont(BodyPoints),
                flow.mm(ExerciseWriting + 2 * PaddingDown));
    for (long long step = pages.first_step; step <= pages.last_step && !flow.failed; ++step)
        table.row({{QString::number(step)}, {}, {}, {}});
}

void Key(Flow& flow, const WorksheetPages& pages) {
    if (!flow.fresh)
        flow.next_page();
    Paragraph(flow, Q(pages.key_heading), PageFont(HeadingPoints, true), HeadingGap);
    Paragraph(flow, Q(pages.source_line), PageFont(BodyPoints), ParagraphGap);
    const QFont font = PageFont(KeyPoints);
    Table table(flow, AnswerColumns(flow, pages), pages.answer_columns, font,
                QFontMetricsF(font, &flow.device).height() + 2 * flow.mm(PaddingDown));
    pages.answers([&](const WorksheetAnswer& row) {
        if (!flow.failed)
            table.row(AnswerCells(row));
    });
    flow.advance(flow.mm(ResultAbove));
    Paragraph(flow, Q(pages.result), PageFont(BodyPoints, true), ParagraphGap);
    // The picture stays with its caption on one page.
    flow.advance(flow.mm(FigureAbove));
    const Text caption(Q(pages.final_caption), PageFont(BodyPoints), &flow.device, flow.width);
    const QSizeF box = PictureBox(flow, pages.final_picture);
    flow.place(caption.height() + flow.mm(PictureAbove) + box.height());
    caption.draw(flow.painter, QPointF(0, flow.y), 0, caption.lines());
    flow.advance(caption.height());
    Picture(flow, pages.final_picture);
}

// A document's table: each column as wide as its widest text, the last one with the rest of the
// width; where they are wider than the page, each gives up a share of its width by what it holds.
std::vector<Column> DocumentColumns(const Flow& flow, const DocumentTable& table) {
    const QFont header = PageFont(BodyPoints, true);
    const QFont body = PageFont(BodyPoints);
    QPaintDevice* device = &flow.device;
    std::vector<double> widest(table.header.size(), 0.0);
    for (std::size_t c = 0; c < widest.size(); ++c)
        widest[c] = TextWidth(header, device, Q(table.header[c]));
    for (const std::vector<std::string>& row : table.rows)
        for (std::size_t c = 0; c < row.size() && c < widest.size(); ++c)
            widest[c] = std::max(widest[c], TextWidth(body, device, Q(row[c])));
    const double padding = 2 * flow.mm(PaddingAcross) + flow.mm(MeasureSlack);
    double total = 0;
    for (double& width : widest) {
        width += padding;
        total += width;
    }
    std::vector<Column> columns;
    for (std::size_t c = 0; c < widest.size(); ++c) {
        double width = widest[c];
        if (total > flow.width)
            width = std::max(padding + TextWidth(body, device, QStringLiteral("00")),
                             width * flow.width / total);
        else if (c + 1 == widest.size())
            width += flow.width - total;
        const bool number = c < table.numbers.size() && table.numbers[c];
        columns.push_back({width, number ? Qt::AlignRight : Qt::AlignLeft});
    }
    return columns;
}

void Block(Flow& flow, const DocumentBlock& block) {
    if (const auto* heading = std::get_if<DocumentHeading>(&block)) {
        // A heading never stands alone at the foot of a page.
        flow.place(flow.mm(40));
        Paragraph(flow, Q(heading->text), PageFont(HeadingPoints, true), HeadingGap);
    } else if (const auto* paragraph = std::get_if<DocumentParagraph>(&block)) {
        RunningText(flow, paragraph->runs);
    } else if (const auto* table = std::get_if<DocumentTable>(&block)) {
        const QFont font = PageFont(BodyPoints);
        const double least =
            std::max(QFontMetricsF(font, &flow.device).height(), flow.mm(table->writing_mm)) +
            2 * flow.mm(PaddingDown);
        Table cells(flow, DocumentColumns(flow, *table), table->header, font, least);
        for (const std::vector<std::string>& row : table->rows) {
            if (flow.failed)
                break;
            std::vector<Cell> line;
            for (std::size_t c = 0; c < table->header.size(); ++c)
                line.push_back({c < row.size() ? Q(row[c]) : QString()});
            cells.row(line);
        }
        flow.advance(flow.mm(ParagraphGap));
    } else if (const auto* picture = std::get_if<WorksheetPicture>(&block)) {
        Picture(flow, *picture);
    } else if (const auto* worksheet = std::get_if<DocumentWorksheet>(&block)) {
        Exercise(flow, worksheet->pages);
        if (worksheet->pages.key && !flow.failed)
            Key(flow, worksheet->pages);
    } else if (!flow.fresh) {
        flow.next_page();
    }
}

// Draws on the device's pages within the worksheet's margins; false when no painter could start
// or a page could not be begun.
template <class Draw> bool PaintPages(QPagedPaintDevice& device, Draw&& draw) {
    device.setPageMargins(QMarginsF(MarginSide, MarginTop, MarginSide, MarginTop),
                          QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Flow flow(painter, device);
    draw(flow);
    return painter.end() && !flow.failed;
}

} // namespace

namespace platform_detail {

bool PaintDocument(QPagedPaintDevice& device, const PrintedDocument& document) {
    return PaintPages(device, [&document](Flow& flow) {
        for (const DocumentBlock& block : document.blocks)
            if (!flow.failed)
                Block(flow, block);
    });
}

bool PaintWorksheet(QPagedPaintDevice& device, const WorksheetPages& pages) {
    return PaintPages(device, [&pages](Flow& flow) {
        Exercise(flow, pages);
        if (pages.key && !flow.failed)
            Key(flow, pages);
    });
}

} // namespace platform_detail
