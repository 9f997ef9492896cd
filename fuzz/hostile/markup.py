"""The pieces that the hostile workbooks are made of. A case gives its parts as a dictionary by name."""

import struct
import zlib

BOOK, SHEET, DRAWING = "xl/workbook.xml", "xl/sheet.xml", "xl/drawing.xml"
PAGE_EMU = 7_000_000
LAST_CELL = "XFD1048576"


def each(template, count, start=0):
    """The template `count` times, with a rising number in the place of each "#"."""
    return "".join(template.replace("#", str(number)) for number in range(start, start + count))


def column(number):
    return column((number - 1) // 26) + chr(ord("A") + (number - 1) % 26) if number else ""


def relate(parts, source, kind, target, count=1):
    """Names `target` from `source`, under the id `target`."""
    folder, _, name = source.rpartition("/")
    rels = f"{folder}/_rels/{name}.rels".lstrip("/")
    entry = f'<Relationship Id="{target}" Type="/{kind}" Target="/{target}"/>'
    parts[rels] = parts.get(rels, "<Relationships>") + entry * count
    return parts


def add(parts, source, kind, name, content):
    return relate(parts | {name: content}, source, kind, name)


def workbook(rows="", before="", after="", sheets=1, names="", styles="", strings=""):
    entries = f'<sheet name="s" r:id="{SHEET}"/>' * sheets
    book = f"<workbook><sheets>{entries}</sheets><definedNames>{names}</definedNames></workbook>"
    parts = add({}, "", "officeDocument", BOOK, book)
    parts = add(parts, BOOK, "worksheet", SHEET, f"<worksheet>{before}<sheetData>{rows}</sheetData>{after}</worksheet>")
    parts = add(parts, BOOK, "styles", "xl/styles.xml", f"<styleSheet>{styles}</styleSheet>")
    return add(parts, BOOK, "sharedStrings", "xl/strings.xml", f"<sst>{strings}</sst>")


def grid(rows, columns, cell="><v>1</v></c>", row=""):
    """A cell takes its row from the element around it, so all rows can be alike."""
    cells = "".join(f'<c r="{column(number)}1" {cell}' for number in range(1, columns + 1))
    return each(f'<row r="#" {row}>{cells}</row>', rows, 1)


def cell_at(reference):
    return f'<row r="{reference.lstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}"><c r="{reference}"><v>1</v></c></row>'


def sizes(points, characters):
    return f'<sheetFormatPr defaultRowHeight="{points}"/><cols><col min="1" max="16384" width="{characters}"/></cols>'


def style(size=11, alignment="", pattern="none", border=""):
    return (
        f'<fonts><font><sz val="11"/></font><font><sz val="{size}"/></font></fonts>'
        f'<fills><fill><patternFill patternType="{pattern}"><fgColor rgb="FFFF0000"/></patternFill></fill></fills>'
        f'<borders><border diagonalUp="1" diagonalDown="1">{border}</border></borders>'
        f'<cellXfs><xf fontId="1" fillId="0" borderId="0"><alignment {alignment}/></xf></cellXfs>'
        '<dxfs><dxf><font><b/></font></dxf></dxfs><tableStyles/>'
    )


def rule(area, formula="TRUE", count=1):
    one = f'<cfRule type="expression" dxfId="0"><formula>{formula}</formula></cfRule>'
    return f'<conditionalFormatting sqref="{area}">{one * count}</conditionalFormatting>'


def merges(areas):
    return "<mergeCells>" + "".join(f'<mergeCell ref="{area}"/>' for area in areas) + "</mergeCells>"


def with_tables(area, count, after="", **sheet):
    parts = workbook(after=after + "<tableParts>" + '<tablePart r:id="t"/>' * count + "</tableParts>", **sheet)
    table = (
        f'<table id="1" ref="{area}"><tableColumns><tableColumn id="1"/></tableColumns>'
        '<tableStyleInfo name="TableStyleMedium9" showRowStripes="1" showColumnStripes="1"/></table>'
    )
    return add(parts, SHEET, "table", "t", table)


def anchor(content, emu=PAGE_EMU):
    return f'<xdr:oneCellAnchor><xdr:ext cx="{emu}" cy="{emu}"/>{content}</xdr:oneCellAnchor>'


def drawing(anchors, **sheet):
    return add(workbook(**sheet), SHEET, "drawing", DRAWING, f"<xdr:wsDr>{anchors}</xdr:wsDr>")


FILL = '<a:solidFill><a:srgbClr val="FF0000"><a:alpha val="50000"/></a:srgbClr></a:solidFill>'


def pen(emu=9525, dash="solid"):
    return f'<a:ln w="{emu}">{FILL}<a:prstDash val="{dash}"/></a:ln>'


def shape(geometry='<a:prstGeom prst="ellipse"/>', look=FILL, text=""):
    return f"<xdr:sp><xdr:spPr>{geometry}{look}</xdr:spPr><xdr:txBody>{text}</xdr:txBody></xdr:sp>"


def path(commands):
    return f'<a:custGeom><a:pathLst><a:path w="999" h="999">{commands}<a:close/></a:path></a:pathLst></a:custGeom>'


def lines(points):
    return "".join(f'<a:lnTo><a:pt x="{x}" y="{y}"/></a:lnTo>' for x, y in points)


def group(children):
    frame = '<a:xfrm><a:ext cx="9" cy="9"/><a:chExt cx="9" cy="9"/></a:xfrm>'
    return f"<xdr:grpSp><xdr:grpSpPr>{frame}</xdr:grpSpPr>{children}</xdr:grpSp>"


def png(width, height, rows=None):
    """Black, with one bit for each pixel. With fewer `rows` than `height` it is cut short."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels = zlib.compress(bytes((1 + (width + 7) // 8) * (rows or height)))
    header = struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def pictures(image, anchors, copies=1, effect="", emu=PAGE_EMU, **sheet):
    """Each of the copies of `image` is a part of its own, and is shown `anchors` times."""
    one = f'<xdr:pic><xdr:blipFill><a:blip r:embed="p#">{effect}</a:blip></xdr:blipFill></xdr:pic>'
    parts = drawing(each(anchor(one, emu), copies) * anchors, **sheet)
    for number in range(copies):
        parts = add(parts, DRAWING, "image", f"p{number}", image)
    return parts


def graphic(content):
    return f"<xdr:graphicFrame><a:graphic><a:graphicData>{content}</a:graphicData></a:graphic></xdr:graphicFrame>"


def series(values, more=""):
    points = "".join(f'<c:pt idx="{index}"><c:v>{value}</c:v></c:pt>' for index, value in enumerate(values))
    return f"<c:ser>{more}<c:val><c:numLit>{points}</c:numLit></c:val></c:ser>"


def charts(kind, content, anchors=1, axis="", emu=PAGE_EMU):
    plot = (
        f'<c:{kind}>{content}<c:axId val="1"/><c:axId val="2"/></c:{kind}>'
        f'<c:catAx><c:axId val="1"/></c:catAx><c:valAx><c:axId val="2"/><c:majorGridlines/>{axis}</c:valAx>'
    )
    chart = f"<c:chartSpace><c:chart><c:plotArea>{plot}</c:plotArea><c:legend/></c:chart></c:chartSpace>"
    return add(drawing(anchor(graphic('<c:chart r:id="c"/>'), emu) * anchors), DRAWING, "chart", "c", chart)


def slicers(parts, caches, anchors, cache):
    """Adds slicers of one row of buttons each. `cache` is the content of each one's cache."""
    frames = each(anchor(graphic('<sle:slicer name="#"/>')), caches) * anchors
    parts = add(parts, SHEET, "drawing", DRAWING, f"<xdr:wsDr>{frames}</xdr:wsDr>")
    listed = each('<slicer name="#" cache="#" rowHeight="1" columnCount="30"/>', caches)
    parts = add(parts, SHEET, "slicer", "slicers", f"<slicers>{listed}</slicers>")
    for number in range(caches):
        parts = add(parts, BOOK, "slicerCache", f"c{number}", f'<c name="{number}" sourceName="f">{cache}</c>')
    return parts


def record(number, payload=b""):
    def field(value):
        return bytes([value]) if value < 128 else bytes([value & 127 | 128]) + field(value >> 7)

    return field(number) + field(len(payload)) + payload


def wide(text):
    return struct.pack("<I", len(text)) + text.encode("utf-16-le")


def binary_row(index):
    return record(0, struct.pack("<IIHH", index, 0, 300, 0) + bytes(5))


def binary_workbook(rows=b"", after=b"", styles=record(1), strings=record(1)):
    book = record(156, struct.pack("<II", 0, 1) + wide("s.bin") + wide("s"))
    parts = add({}, "", "officeDocument", "book.bin", book)
    parts = add(parts, "book.bin", "worksheet", "s.bin", record(145) + rows + record(146) + after)
    parts = add(parts, "book.bin", "styles", "styles.bin", styles)
    return add(parts, "book.bin", "sharedStrings", "strings.bin", strings)
