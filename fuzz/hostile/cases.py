"""One function for each hostile workbook. Most counts are near the largest whose markup is not refused."""

import random
import struct

import markup as m
from markup import BOOK, DRAWING, SHEET

SHARED = 't="s"><v>0</v></c>'
GROWING = 'customHeight="0"'
MOST = 2**31 - 1


def scattered(count, side=999):
    numbers = random.Random(1)
    return [(numbers.randrange(side), numbers.randrange(side)) for _ in range(count)]


# ---- The package ----


def zip_bomb():
    return m.workbook(" " * 400_000_000)


def zip_entries():
    """65,535 of them, which no archive of a megabyte has room for."""
    parts = m.workbook()
    return parts | {f"{number:x}": "" for number in range(65_535 - len(parts))}


def long_part_names():
    name = "x" * 60_000 + "/sheet"
    parts = m.relate(m.workbook() | {name: "<a/>"}, name, "image", "i")
    parts[name.replace("/", "/_rels/") + ".rels"] += "<a/>" * 1_000_000
    parts["xl/_rels/workbook.xml.rels"] = f'<Relationships><a Id="{SHEET}" Target="/{name}"/>'
    return parts


def xml_nested():
    return m.workbook(after="<a>" * 1_000_000 + "</a>" * 1_000_000)


def xml_nodes():
    return m.workbook(after="<a/>x" * 1_900_000)


def xml_attributes():
    attributes = m.each('a#="" ', 100_000)
    anchor = m.anchor(m.shape()).replace("<xdr:ext", f"<xdr:ext {attributes}")
    return m.drawing(anchor, rows=m.grid(1, 1, row=attributes))


def sheets_empty():
    return m.workbook(sheets=120_000)


def sheets_of_one_large_part():
    return m.workbook(m.grid(1000, 100), sheets=5000)


def sheets_of_one_drawing():
    return m.drawing(m.anchor(m.shape()) * 2000, sheets=5000)


def sheets_of_one_table():
    return m.with_tables("A1:Z1000", 10, sheets=5000, styles=m.style())


def sheets_of_many_pages():
    return m.workbook(m.cell_at("A1048576"), sheets=5000)


# ---- The grid ----


def counts_of_2_31():
    rows = f'<row r="1" spans="1:{MOST}" ht="{MOST}"><c r="A1" s="{MOST}" t="s"><v>{MOST}</v></c></row>'
    before = f'<cols count="{MOST}"><col min="1" max="{MOST}" width="9"/></cols>'
    return m.workbook(rows, before, f'<mergeCells count="{MOST}"/>', styles=f'<cellXfs count="{MOST}"/>')


def whole_grid():
    area = "A1:" + m.LAST_CELL
    return m.with_tables(area, 1, m.merges([area]) + m.rule(area), rows=m.cell_at(m.LAST_CELL), styles=m.style())


def page_of_a_billion_pixels():
    return m.workbook(m.cell_at("SF1600"))


def largest_page():
    return m.workbook(m.grid(620, 200), styles=m.style(pattern="darkGrid"))


def millions_of_pages():
    return m.workbook(m.cell_at(m.LAST_CELL))


def cells_empty():
    return m.workbook(m.grid(300_000, 26, "/>"), styles=m.style(pattern="solid"))


def cells_out_of_order():
    row = '<row r="1">' + '<c r="B1"/><c r="A1"/>' * 500 + "</row>"
    return m.workbook(row * 8000, styles=m.style(pattern="solid"))


def cells_shrunk():
    return m.workbook(m.grid(10_000, 100))


def cells_tiny():
    border = '<diagonal style="dotted"/><left style="dotted"/>'
    return m.workbook(m.grid(60_000, 100), m.sizes(0.01, 0.01), styles=m.style(border=border))


def cells_without_size():
    return m.workbook(m.grid(60_000, 100), m.sizes(0, 0))


def rows_repeated():
    return m.workbook('<row r="2"/><row r="1"/>' * 4_000_000)


def rows_that_grow():
    strings = "<si><t>" + "a " * 127 + "</t></si>"
    return m.workbook(m.grid(50_000, 100, SHARED, GROWING), strings=strings, styles=m.style(alignment='wrapText="1"'))


def merges_many():
    return m.workbook(m.grid(1, 1), after=m.merges(f"A{row}:B{row}" for row in range(1, 100_001)))


def merges_piled():
    return m.workbook(m.grid(10_000, 100), after=m.merges(["A1:Z60"] * 1_000_000))


def merges_searched():
    areas = (f"{m.column(col)}{row}:ZZ999" for col in range(250, 0, -1) for row in range(400, 0, -1))
    return m.workbook(m.grid(700, 500, "/>"), m.sizes(0.001, 0.001), m.merges(areas), styles=m.style(pattern="solid"))


def merges_around_cells():
    """Each misses the cells by one of its edges, so that an index can tell them apart only late."""
    numbers = random.Random(1)

    def area():
        top, left = numbers.randrange(1, 900_000), numbers.randrange(1, 16_000)
        near = [f"A{top}:A{top + 99_999}", f"C{top}:{m.column(left + 3)}1048576"]
        return numbers.choice(near + [f"A1:{m.column(left)}{top // 2 + 1}", f"A{top + 500_000}:{m.LAST_CELL}"])

    row = '<row r="460000">' + '<c r="B1"/>' * 1000 + "</row>"
    return m.workbook(row * 7000, after=m.merges(area() for _ in range(80_000)))


def tables_piled():
    return m.with_tables("A1:Z60", 50_000, rows=m.grid(60, 26), styles=m.style())


def tables_of_thin_rows():
    return m.with_tables("A1:Z1048576", 5000, before=m.sizes(0.001, 9), styles=m.style())


# ---- Texts ----


def string_shared():
    strings = "<si><t>" + "word " * 200_000 + "</t></si>"
    return m.workbook(m.grid(1200, 10, SHARED, GROWING), strings=strings, styles=m.style(alignment='wrapText="1"'))


def string_huge():
    return m.workbook(m.grid(1, 1, SHARED), strings="<si><t>" + "a" * 60_000_000 + "</t></si>")


def strings_empty():
    return m.workbook(strings="<si/>" * 16_000_000)


def strings_of_runs():
    return m.workbook(strings=("<si><r><rPr/><t>a</t></r>" + "<t>a</t>" * 1000 + "</si>") * 3300)


def strings_to_shape():
    strings = "<si><t>" + "\u0628a\u05d0\u0915" * 60 + "</t></si>"
    return m.workbook(m.grid(40_000, 100, SHARED), m.sizes(0.01, 0.01), strings=strings)


def strings_of_all_characters():
    strings = "<si><t>" + "".join(map(chr, range(0x4E00, 0x5E00))) + "</t></si>"
    return m.workbook(m.grid(100_000, 1, SHARED), m.sizes(0.01, 9), strings=strings, sheets=20)


def fonts_many():
    strings = "<si>" + m.each('<r><rPr><sz val="9.#"/><rFont val="f#"/></rPr><t>W</t></r>', 255) + "</si>"
    return m.workbook(m.grid(10_000, 100, SHARED), m.sizes(0.1, 0.1), strings=strings, sheets=5)


def fonts_huge():
    strings = "<si><t>" + "@" * 200 + "</t></si>"
    return m.workbook(m.grid(100_000, 1, SHARED), m.sizes(0.1, 9), strings=strings, styles=m.style(size=1e9))


def text_over_thin_columns():
    strings = "<si><t>" + " " * 250 + "</t></si>"
    return m.workbook(m.grid(150_000, 1, SHARED) + m.cell_at("XFD150001"), m.sizes(0.001, 0.05), strings=strings)


def styles_many():
    return m.workbook(styles="<dxfs>" + "<dxf/>" * 3_400_000 + "</dxfs>")


def number_formats_many():
    return m.workbook(styles="<dxfs>" + f'<dxf><numFmt formatCode="{"0a" * 127}"/></dxf>' * 330_000 + "</dxfs>")


def number_format_long():
    styles = f'<numFmts><numFmt numFmtId="200" formatCode="{"0" * 255}"/></numFmts>'
    styles += '<cellXfs><xf numFmtId="200"/></cellXfs>'
    return m.workbook(m.grid(50_000, 100, "><v>1e300</v></c>"), m.sizes(0.01, 0.01), styles=styles)


# ---- Formulas and rules ----


def formula(text):
    return f'><f ca="1">{text}</f><v>1</v></c>'


def parentheses_nested():
    return m.workbook(m.grid(1, 1, formula("(" * 100_000 + "1" + ")" * 100_000)))


def formulas_long():
    return m.workbook(m.grid(7000, 1, formula("(" * 8000 + "1" + ")" * 8000)))


def formulas_many():
    return m.workbook(m.grid(50_000, 20, formula("SUM(A1:T50000)")))


def formulas_of_long_texts():
    names = f'<definedName name="n">"{"a" * 150}"</definedName>'
    return m.workbook(m.grid(60_000, 20, formula("n")), names=names)


def rules_many():
    return m.workbook(m.grid(60_000, 100), after=m.rule("A1:ZZ99999", "FALSE", 10_000), styles=m.style())


def rule_of_many_areas():
    return m.workbook(m.grid(10, 10), after=m.rule("A1 " * 30_000_000), styles=m.style())


def bars_piled():
    bars = f'<conditionalFormatting sqref="{"A1 " * 1_000_000}"><cfRule type="dataBar"/></conditionalFormatting>'
    return m.workbook(m.grid(1000, 100), after=bars)


# ---- Shapes ----


def groups_nested():
    opening, closing = m.group("|").split("|")
    return m.drawing(m.anchor(opening * 100_000 + m.shape() + closing * 100_000))


def group_of_millions():
    return m.drawing(m.anchor(m.group("<xdr:sp/>" * 3_000_000)))


def shapes_piled():
    return m.drawing(m.anchor(m.shape()) * 50_000)


def shapes_piled_on_the_largest_page():
    return m.drawing(m.anchor(m.shape(), 120_000_000) * 5000)


def shapes_small():
    return m.drawing(m.anchor(m.shape('<a:prstGeom prst="gear9"/>', m.FILL + m.pen()), 100_000) * 130_000)


def shapes_with_wide_pens():
    return m.drawing(m.anchor(m.shape('<a:prstGeom prst="cloud"/>', m.pen(20_000_000, "sysDot"))) * 50_000)


def shapes_dotted():
    return m.drawing(m.anchor(m.shape(m.path(m.lines(scattered(200))), m.pen(dash="sysDot"))) * 3000)


def shape_of_adjust_values():
    values = '<a:gd name="adj" fmla="val 1"/>' * 1_000_000
    return m.drawing(m.anchor(m.shape(f'<a:prstGeom prst="gear9"><a:avLst>{values}</a:avLst></a:prstGeom>')))


def path_of_a_million():
    return m.drawing(m.anchor(m.shape(m.path(m.lines(scattered(500)) * 1800))))


def path_crossing_itself():
    return m.drawing(m.anchor(m.shape(m.path(m.lines(scattered(15_000))))))


def path_stroked():
    return m.drawing(m.anchor(m.shape(m.path(m.lines(scattered(500)) * 1800), m.pen(300_000))))


def path_of_a_lattice():
    across = [(x, y) for y in range(0, 16_000, 4) for x, y in ((0, y), (16_000, y), (16_000, y + 2), (0, y + 2))]
    lattice = m.path(m.lines(across + [(0, 0)] + [(y, x) for x, y in across] + [(0, 0)]))
    return m.drawing(m.anchor(m.shape(lattice.replace('"999"', '"16000"'))))


def path_of_arcs():
    return m.drawing(m.anchor(m.shape(m.path('<a:arcTo wR="400" hR="400" swAng="21600000"/>' * 900_000))))


def shape_text_long():
    run = '<a:r><a:rPr sz="1"><a:ln>' + m.FILL + "</a:ln></a:rPr><a:t>" + "@" * 1_000_000 + "</a:t></a:r>"
    return m.drawing(m.anchor(m.shape(text="<a:p>" + run * 100 + "</a:p>")))


def shape_text_of_paragraphs():
    return m.drawing(m.anchor(m.shape(text="<a:p/>" * 3_400_000)))


def shape_text_of_breaks():
    text = "<a:p>" + ('<a:r><a:rPr sz="1"/><a:t>' + "a\n" * 50_000 + "</a:t></a:r>") * 1000 + "</a:p>"
    tall = m.shape(text=text).replace("<xdr:spPr>", '<xdr:spPr><a:xfrm><a:ext cx="999999" cy="1e14"/></a:xfrm>')
    return m.drawing(m.anchor(tall))


def legacy_shapes_piled():
    child = '<v:shape type="#_x0000_t92" style="width:9;height:9;rotation:1"/>'
    vml = f'<xml><v:group id="g" coordsize="9,9" style="width:700;height:700">{child * 500_000}</v:group></xml>'
    return m.add(m.drawing(m.anchor(m.graphic('<com:legacyDrawing spid="g"/>'))), SHEET, "vmlDrawing", "v", vml)


# ---- Pictures ----


def picture_of_60000_a_side():
    return m.pictures(m.png(60_000, 60_000, 1), 1)


def picture_shown_often():
    return m.pictures(m.png(5000, 5000), 5000)


def picture_recoloured_often():
    return m.pictures(m.png(7000, 7000), 5000, effect='<a:lum bright="9000"/><a:biLevel/>')


def picture_flipped_often():
    parts = m.pictures(m.png(1000, 1000), 50_000)
    flipped = '<xdr:pic><xdr:spPr><a:xfrm flipH="1" flipV="1"/></xdr:spPr>'
    return parts | {DRAWING: parts[DRAWING].replace("<xdr:pic>", flipped)}


def picture_enlarged_often():
    return m.pictures(m.png(2, 2), 50_000)


def picture_of_one_row():
    return m.pictures(m.png(1_000_000, 50), 5000)


def pictures_large():
    return m.pictures(m.png(7000, 7000), 10, copies=500, emu=10_000)


def pictures_damaged():
    return m.pictures(m.png(7000, 7000, 6999), 1, copies=1000)


def pictures_on_the_largest_page():
    cells = m.grid(620, 200) + ('<row r="1">' + '<c r="A1"/>' * 1000 + "</row>") * 7500
    return m.pictures(m.png(7000, 7000), 1, copies=2, effect="<a:grayscl/>", emu=60_000_000, rows=cells)


def background_of_one_pixel():
    return m.add(m.workbook(m.cell_at("GR620"), after='<picture r:id="p"/>'), SHEET, "image", "p", m.png(1, 1))


def background_shrunk():
    return m.add(m.workbook(m.cell_at("BAA5000"), after='<picture r:id="p"/>'), SHEET, "image", "p", m.png(300, 1))


def background_of_a_long_sheet():
    """Shrunk onto a page, a tile is a fraction of a pixel that samples the whole picture."""
    parts = m.workbook(m.cell_at("G1048576"), after='<picture r:id="p"/>')
    return m.add(parts, SHEET, "image", "p", m.png(3, 3000))


# ---- Charts and slicers ----


def axis_unit_of_1e_300():
    return m.charts("barChart", m.series([1, 2]), axis='<c:majorUnit val="1e-300"/><c:minorUnit val="1e-300"/>')


def chart_shown_often():
    return m.charts("lineChart", m.series([0, 9] * 5000), 5000)


def chart_of_blanks_shown_often():
    blanks = f'<c:ser><c:val><c:numLit><c:ptCount val="{MOST}"/></c:numLit></c:val></c:ser>'
    return m.charts("barChart", blanks, 50_000, emu=100_000)


def chart_of_areas():
    return m.charts("areaChart", m.series([0, 9] * 100) * 1024)


def chart_of_slices():
    return m.charts("pie3DChart", m.series([1] * 100_000), 100)


def chart_of_markers():
    marker = '<c:marker><c:symbol val="circle"/><c:size val="72"/></c:marker>'
    return m.charts("lineChart", m.series([0, 9] * 200, marker) * 1024)


def slicer_shown_often():
    items = "<data><tabular><items>" + m.each('<i x="#"/>', 50_000) + "</items></tabular></data>"
    field = '<cacheField name="f"><sharedItems>' + '<s v="a"/>' * 50_000 + "</sharedItems></cacheField>"
    parts = m.add(m.workbook(), BOOK, "pivotCacheDefinition", "p", f"<p><cacheFields>{field}</cacheFields></p>")
    return m.slicers(parts, 1, 50_000, items)


def slicers_of_one_pivot_cache():
    fields = "<p><cacheFields>" + "<cacheField/>" * 2_000_000 + "</cacheFields></p>"
    return m.slicers(m.add(m.workbook(), BOOK, "pivotCacheDefinition", "p", fields), 3000, 1, "")


def slicers_of_one_table():
    parts = m.with_tables("A1:A100000", 1, rows=m.grid(100_000, 1, SHARED), before=m.sizes(0.01, 9),
                          strings="<si><t>" + "a" * 4000 + "</t></si>")
    return m.slicers(parts, 2000, 1, '<extLst><ext><x15:tableSlicerCache tableId="1" column="1"/></ext></extLst>')


# ---- Binary workbooks ----


def binary_cells():
    cells = b"".join(m.record(2, struct.pack("<III", col, 0, 6)) for col in range(100))
    return m.binary_workbook(b"".join(m.binary_row(row) + cells for row in range(60_000)))


def binary_records():
    return m.binary_workbook(styles=m.record(1) * 75_000_000)


def binary_records_in_a_sheet():
    return m.binary_workbook(m.record(99) * 75_000_000)


def binary_styles():
    return m.binary_workbook(styles=m.record(46, bytes(51)) * 1_000_000)


def binary_runs():
    runs = struct.pack("<I", 1000) + b"".join(struct.pack("<HH", start, 0) for start in range(1000))
    return m.binary_workbook(strings=m.record(19, b"\1" + m.wide("a" * 1000) + runs) * 3400)


def binary_merges():
    return m.binary_workbook(after=m.record(176, struct.pack("<IIII", 0, 50, 0, 9)) * 2_000_000)
