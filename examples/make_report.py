#!/usr/bin/env python3
"""Writes report.xlsx beside this script: a one-page sales report of a made-up tea merchant.

The same bytes come out every time. Only the standard library is needed.
"""

import zipfile
from datetime import date
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

OFFICE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PACKAGE = "http://schemas.openxmlformats.org/package/2006"
DRAWING = "http://schemas.openxmlformats.org/drawingml/2006"
SHEET = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
CONTENT = "application/vnd.openxmlformats-"

INK, TEAL, MIST, AMBER, SLATE, WHITE = "16323F", "1F7A8C", "E8F2F4", "E9A23B", "5F7480", "FFFFFF"

HEADINGS = ["Region", "Orders", "Revenue", "Last year", "Change", "Margin", "Share"]
REGIONS = [  # name, orders, revenue, last year's revenue, margin
    ("Benelux", 4182, 612_480, 548_900, 0.382),
    ("Nordics", 3564, 538_215, 431_760, 0.417),
    ("Germany", 3310, 471_930, 455_120, 0.351),
    ("France", 2475, 356_640, 372_300, 0.334),
    ("Ireland", 1938, 268_705, 224_480, 0.396),
    ("Iberia", 1421, 187_350, 162_910, 0.308),
    ("Austria", 1106, 154_820, 159_440, 0.362),
    ("Baltics", 754, 96_460, 61_230, 0.289),
]
MONTHS = [("Jan", 398_200, 371_500), ("Feb", 412_750, 384_300), ("Mar", 451_300, 402_900),
          ("Apr", 438_900, 409_640), ("May", 476_150, 418_200), ("Jun", 509_300, 429_600)]
NOTE = ("The Nordics lead the growth", "New shops in Oslo and Turku brought a quarter more revenue than last "
        "year, at the best margin of all regions.")

COLUMN_WIDTHS = [4, 16.57, 15, 15, 15, 15, 15, 17, 4]
TABLE_TOP = 10
FIRST, LAST, TOTAL = TABLE_TOP + 1, TABLE_TOP + len(REGIONS), TABLE_TOP + len(REGIONS) + 1
CHART_TOP = TOTAL + 6
MONTHS_TOP = CHART_TOP + 9

EUROS, COUNT, PERCENT, CHANGE = "[$€-1809]#,##0", "#,##0", "0.0%", "+0.0%;-0.0%;0.0%"
THOUSANDS = EUROS + ',"k"'


class Pool:
    """Numbers distinct pieces of markup in the order in which they are first asked for."""

    def __init__(self, *first):
        self.items = list(first)

    def index(self, markup):
        if markup not in self.items:
            self.items.append(markup)
        return self.items.index(markup)

    def element(self, name):
        return f'<{name} count="{len(self.items)}">{"".join(self.items)}</{name}>'


class Styles:
    FIRST_CUSTOM_FORMAT = 164

    def __init__(self):
        self.codes, self.fonts, self.borders, self.formats = Pool(), Pool(), Pool(), Pool()
        self.fills = Pool(*(f'<fill><patternFill patternType="{kind}"/></fill>' for kind in ("none", "gray125")))
        self.index()

    def index(self, size=11, color=INK, bold=False, fill=None, rule=None, code=None, align="general", indent=0):
        """The cell format of that look. `rule` is the side that has a border, with its style and colour."""
        font = self.fonts.index(f'<font>{"<b/>" * bold}<sz val="{size}"/><color rgb="FF{color}"/>'
                                '<name val="Calibri"/></font>')
        solid = f'<fill><patternFill patternType="solid"><fgColor rgb="FF{fill}"/></patternFill></fill>'
        sides = "".join(f'<{side} style="{rule[1]}"><color rgb="FF{rule[2]}"/></{side}>'
                        if rule and rule[0] == side else f"<{side}/>" for side in ("left", "right", "top", "bottom"))
        return self.formats.index(
            f'<xf numFmtId="{self.FIRST_CUSTOM_FORMAT + self.codes.index(code) if code else 0}" fontId="{font}" '
            f'fillId="{self.fills.index(solid) if fill else 0}" '
            f'borderId="{self.borders.index(f"<border>{sides}</border>")}" xfId="0" applyNumberFormat="1" '
            f'applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1">'
            f'<alignment horizontal="{align}" vertical="center" indent="{indent}"/></xf>')

    def part(self):
        codes = Pool(*(f'<numFmt numFmtId="{self.FIRST_CUSTOM_FORMAT + i}" formatCode={quoteattr(code)}/>'
                       for i, code in enumerate(self.codes.items)))
        return (f'<styleSheet xmlns="{SHEET}">{codes.element("numFmts")}{self.fonts.element("fonts")}'
                f'{self.fills.element("fills")}{self.borders.element("borders")}'
                f'<cellStyleXfs count="1"><xf/></cellStyleXfs>{self.formats.element("cellXfs")}'
                '<dxfs count="1"><dxf><font><color rgb="FFC0392B"/></font></dxf></dxfs>'
                '<tableStyles count="0" defaultTableStyle="TableStyleMedium2"/></styleSheet>')


class Sheet:
    def __init__(self):
        self.styles = Styles()
        self.rows = {}
        self.heights = {}
        self.merges = Pool()

    def put(self, column, row, value=None, formula=None, **look):
        """A formula is marked for recalculation; `value` is what it comes to."""
        content = f'<f ca="1">{escape(formula)}</f>' if formula else ""
        if isinstance(value, str):
            content = f' t="inlineStr"><is><t>{escape(value)}</t></is>'
        else:
            content = ">" + content + ("" if value is None else f"<v>{value}</v>")
        self.rows.setdefault(row, {})[column] = f'<c r="{column}{row}" s="{self.styles.index(**look)}"{content}</c>'

    def span(self, columns, row, value=None, formula=None, **look):
        for column in columns[1:]:
            self.put(column, row, **look)
        self.put(columns[0], row, value, formula, **look)
        if len(columns) > 1:
            self.merges.index(f'<mergeCell ref="{columns[0]}{row}:{columns[-1]}{row}"/>')

    def part(self):
        columns = "".join(f'<col min="{i}" max="{i}" width="{width}" customWidth="1"/>'
                          for i, width in enumerate(COLUMN_WIDTHS, 1))
        rows = "".join(f'<row r="{row}" ht="{self.heights.get(row, 19.5)}" customHeight="1">'
                       f'{"".join(cell for _, cell in sorted(self.rows.get(row, {}).items()))}</row>'
                       for row in range(1, max(self.rows) + 1))
        return (f'<worksheet xmlns="{SHEET}" xmlns:r="{OFFICE}">'
                '<sheetViews><sheetView showGridLines="0" workbookViewId="0"/></sheetViews>'
                f'<sheetFormatPr defaultRowHeight="15"/><cols>{columns}</cols><sheetData>{rows}</sheetData>'
                f'{self.merges.element("mergeCells")}'
                f'<conditionalFormatting sqref="F{FIRST}:F{LAST}"><cfRule type="cellIs" dxfId="0" priority="1" '
                'operator="lessThan"><formula>0</formula></cfRule></conditionalFormatting>'
                f'<conditionalFormatting sqref="H{FIRST}:H{LAST}"><cfRule type="dataBar" priority="2"><dataBar>'
                '<cfvo type="min"/><cfvo type="max"/><color rgb="FFF5CB8B"/></dataBar></cfRule>'
                '</conditionalFormatting><drawing r:id="rId1"/>'
                '<tableParts count="1"><tablePart r:id="rId2"/></tableParts></worksheet>')


ORDERS, REVENUE, BEFORE = (sum(region[i] for region in REGIONS) for i in (1, 2, 3))
MARGIN = sum(region[2] * region[4] for region in REGIONS) / REVENUE


def add_title(sheet):
    sheet.heights.update({1: 15, 2: 39, 3: 19.5, 4: 15})
    for row in range(1, 5):
        for column in "ABCDEFGHI":
            sheet.put(column, row, fill=INK)
    sheet.span("BCDEFGH", 2, "Half-year sales report", size=26, bold=True, color=WHITE, fill=INK, align="left")
    sheet.span("BCDEF", 3, "Larch & Linden Tea Merchants", size=13, color=AMBER, fill=INK, align="left")
    serial = (date(2025, 6, 30) - date(1899, 12, 30)).days
    sheet.span("GH", 3, serial, code="d mmmm yyyy", color=WHITE, fill=INK, align="right")


def add_key_figures(sheet):
    sheet.heights.update({6: 24, 7: 36})
    figures = [("BC", "REVENUE", REVENUE, f"D{TOTAL}", EUROS),
               ("DE", "ON LAST YEAR", REVENUE / BEFORE - 1, f"F{TOTAL}", CHANGE),
               ("FG", "ORDERS", ORDERS, f"C{TOTAL}", COUNT),
               ("H", "AVERAGE ORDER", REVENUE / ORDERS, f"D{TOTAL}/C{TOTAL}", EUROS + ".00")]
    for columns, label, value, formula, code in figures:
        look = {"fill": MIST, "align": "center"}
        sheet.span(columns, 6, label, size=9, bold=True, color=SLATE, **look)
        sheet.span(columns, 7, value, formula, size=22, bold=True, color=TEAL, code=code, **look)


def add_heading(sheet, row, text):
    sheet.heights[row] = 27
    sheet.span("BCDEFGH", row, text, size=14, bold=True, align="left")


def add_region_row(sheet, row, name, values, formulas, **look):
    """`values` and `formulas` hold orders, revenue, last year's revenue and margin."""
    orders, revenue, before, margin = zip(values, formulas)
    change = (revenue[0] / before[0] - 1, f"D{row}/E{row}-1")
    share = (revenue[0] / REVENUE, f"D{row}/$D${TOTAL}")
    sheet.put("B", row, name, align="left", indent=1, **look)
    for column, cell, code in zip("CDEFGH", (orders, revenue, before, change, margin, share),
                                  (COUNT, EUROS, EUROS, CHANGE, PERCENT, PERCENT)):
        sheet.put(column, row, *cell, code=code + "_)", align="right", **look)


def add_regions(sheet):
    add_heading(sheet, TABLE_TOP - 1, "Sales by region")
    for column, heading in zip("BCDEFGH", HEADINGS):
        place = {"align": "left", "indent": 1} if column == "B" else {"align": "right", "code": "@_)"}
        sheet.put(column, TABLE_TOP, heading, bold=True, color=WHITE, **place)
    for row, (name, *values) in enumerate(REGIONS, FIRST):
        add_region_row(sheet, row, name, values, [None] * 4)
    sums = [f"SUM({column}{FIRST}:{column}{LAST})" for column in "CDE"]
    add_region_row(sheet, TOTAL, "All regions", (ORDERS, REVENUE, BEFORE, MARGIN),
                   sums + [f"SUMPRODUCT(D{FIRST}:D{LAST},G{FIRST}:G{LAST})/D{TOTAL}"],
                   bold=True, rule=("top", "thin", INK))


def add_months(sheet):
    sheet.heights.update({TOTAL + 1: 12, TOTAL + 2: 24, TOTAL + 3: 24, TOTAL + 4: 9})  # around the note
    add_heading(sheet, CHART_TOP - 1, "Revenue by month")
    for row, label in enumerate(("Month", "2025", "2024")):
        look = {"bold": row == 0, "rule": ("bottom", "thin", "C9D6DB" if row else INK)}
        sheet.put("B", MONTHS_TOP + row, label, align="left", indent=1, **look)
        for column, month in zip("CDEFGH", MONTHS):
            sheet.put(column, MONTHS_TOP + row, month[row], code=(EUROS if row else "@") + "_)", align="right",
                      **look)


def anchor(first, last, content):
    """`first` and `last` are the column and row, counted from 0, of the two corners."""
    corners = "".join(f"<xdr:{name}><xdr:col>{column}</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>{row}</xdr:row>"
                      f"<xdr:rowOff>0</xdr:rowOff></xdr:{name}>"
                      for name, (column, row) in (("from", first), ("to", last)))
    return f"<xdr:twoCellAnchor>{corners}{content}<xdr:clientData/></xdr:twoCellAnchor>"


def solid(color):
    return f'<a:solidFill><a:srgbClr val="{color}"/></a:solidFill>'


def note_shape():
    paragraphs = "".join(f'<a:p><a:r><a:rPr lang="en-GB" sz="{size}" b="{bold}">{solid(INK)}'
                         f'<a:latin typeface="Calibri"/></a:rPr><a:t>{text}</a:t></a:r></a:p>'
                         for text, size, bold in zip(NOTE, (1200, 1100), (1, 0)))
    return ('<xdr:sp><xdr:nvSpPr><xdr:cNvPr id="2" name="Note"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr>'
            '<a:prstGeom prst="roundRect"><a:avLst><a:gd name="adj" fmla="val 12000"/></a:avLst></a:prstGeom>'
            f'{solid("FDF3E1")}<a:ln w="9525">{solid(AMBER)}</a:ln></xdr:spPr>'
            f'<xdr:txBody><a:bodyPr wrap="square" lIns="144000" anchor="ctr"/>{paragraphs}</xdr:txBody></xdr:sp>')


def chart_frame():
    return ('<xdr:graphicFrame><xdr:nvGraphicFramePr><xdr:cNvPr id="3" name="Revenue by month"/>'
            '<xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/>'
            f'</xdr:xfrm><a:graphic><a:graphicData uri="{DRAWING}/chart"><c:chart xmlns:c="{DRAWING}/chart" '
            f'xmlns:r="{OFFICE}" r:id="rId1"/></a:graphicData></a:graphic></xdr:graphicFrame>')


def settings(**values):
    return "".join(f'<c:{name} val="{value}"/>' for name, value in values.items())


def cached_row(kind, row):
    """A row of the table of months, with the values that a chart keeps of it. `kind` is "str" or "num"."""
    points = "".join(f'<c:pt idx="{i}"><c:v>{month[row]}</c:v></c:pt>' for i, month in enumerate(MONTHS))
    return (f"<c:{kind}Ref><c:f>Report!$C${MONTHS_TOP + row}:$H${MONTHS_TOP + row}</c:f>"
            f"<c:{kind}Cache>{settings(ptCount=len(MONTHS))}{points}</c:{kind}Cache></c:{kind}Ref>")


def chart_part():
    series = "".join(f"<c:ser>{settings(idx=i, order=i)}<c:tx><c:v>{year}</c:v></c:tx><c:spPr>{solid(color)}</c:spPr>"
                     f'<c:cat>{cached_row("str", 0)}</c:cat><c:val>{cached_row("num", row)}</c:val></c:ser>'
                     for i, (year, row, color) in enumerate((("2024", 2, "B5CDD3"), ("2025", 1, TEAL))))
    font = (f'<c:txPr><a:bodyPr/><a:p><a:pPr><a:defRPr sz="1000">{solid(SLATE)}<a:latin typeface="Calibri"/>'
            "</a:defRPr></a:pPr></a:p></c:txPr>")
    no_line = "<c:spPr><a:ln><a:noFill/></a:ln></c:spPr>"
    rule = f'<c:spPr><a:ln w="9525">{solid("DDE6E9")}</a:ln></c:spPr>'
    labels = settings(majorTickMark="none", minorTickMark="none", tickLblPos="nextTo") + no_line + font
    return (f'<c:chartSpace xmlns:c="{DRAWING}/chart" xmlns:a="{DRAWING}/main">{settings(roundedCorners=0)}'
            f'<c:chart><c:plotArea><c:barChart>{settings(barDir="col", grouping="clustered", varyColors=0)}{series}'
            f"{settings(gapWidth=90, axId=1)}{settings(axId=2)}</c:barChart>"
            f'<c:catAx>{settings(axId=1)}<c:scaling/>{settings(delete=0, axPos="b")}{labels}{settings(crossAx=2)}'
            f'</c:catAx><c:valAx>{settings(axId=2)}<c:scaling/>{settings(delete=0, axPos="l")}'
            f'<c:majorGridlines>{rule}</c:majorGridlines><c:numFmt formatCode={quoteattr(THOUSANDS)} sourceLinked="0"/>'
            f'{labels}{settings(crossAx=1, crossBetween="between")}</c:valAx></c:plotArea>'
            f'<c:legend>{settings(legendPos="r", overlay=0)}{font}</c:legend></c:chart>{no_line}</c:chartSpace>')


def drawing_part():
    return (f'<xdr:wsDr xmlns:xdr="{DRAWING}/spreadsheetDrawing" xmlns:a="{DRAWING}/main">'
            f"{anchor((1, TOTAL + 1), (8, TOTAL + 3), note_shape())}"
            f"{anchor((1, CHART_TOP - 1), (8, MONTHS_TOP - 1), chart_frame())}</xdr:wsDr>")


def table_part():
    columns = Pool(*(f'<tableColumn id="{i}" name="{name}"/>' for i, name in enumerate(HEADINGS, 1)))
    return (f'<table xmlns="{SHEET}" id="1" name="Regions" displayName="Regions" ref="B{TABLE_TOP}:H{LAST}">'
            f'{columns.element("tableColumns")}<tableStyleInfo name="TableStyleMedium2" showRowStripes="1"/></table>')


def theme_part():
    colors = {"dk1": INK, "lt1": WHITE, "dk2": SLATE, "lt2": MIST, "accent1": "35758A", "accent2": AMBER,
              "accent3": SLATE, "accent4": "7FB069", "accent5": "C0392B", "accent6": "7D5BA6", "hlink": TEAL,
              "folHlink": SLATE}
    scheme = "".join(f'<a:{name}><a:srgbClr val="{color}"/></a:{name}>' for name, color in colors.items())
    faces = '<a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/>'
    fill = '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    return (f'<a:theme xmlns:a="{DRAWING}/main" name="Tea"><a:themeElements>'
            f'<a:clrScheme name="Tea">{scheme}</a:clrScheme><a:fontScheme name="Tea">'
            f"<a:majorFont>{faces}</a:majorFont><a:minorFont>{faces}</a:minorFont></a:fontScheme>"
            f'<a:fmtScheme name="Tea"><a:fillStyleLst>{fill * 3}</a:fillStyleLst>'
            f'<a:lnStyleLst>{f"<a:ln>{fill}</a:ln>" * 3}</a:lnStyleLst>'
            f'<a:effectStyleLst>{"<a:effectStyle><a:effectLst/></a:effectStyle>" * 3}</a:effectStyleLst>'
            f"<a:bgFillStyleLst>{fill * 3}</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>")


def properties_part():
    return (f'<cp:coreProperties xmlns:cp="{PACKAGE}/metadata/core-properties" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:title>Half-year sales report</dc:title>'
            "<dc:creator>Larch &amp; Linden Tea Merchants</dc:creator>"
            '<dcterms:created xsi:type="dcterms:W3CDTF">2025-06-30T09:00:00Z</dcterms:created></cp:coreProperties>')


def make_parts():
    """Each part's name, the part that refers to it, its relationship type, its content type and its markup."""
    sheet = Sheet()
    for add in (add_title, add_key_figures, add_regions, add_months):
        add(sheet)
    workbook = (f'<workbook xmlns="{SHEET}" xmlns:r="{OFFICE}"><bookViews><workbookView/></bookViews>'
                '<sheets><sheet name="Report" sheetId="1" r:id="rId1"/></sheets></workbook>')
    book, page, cells = "xl/workbook.xml", "xl/worksheets/sheet1.xml", "officedocument.spreadsheetml."
    drawing = "xl/drawings/drawing1.xml"
    return [
        (book, "", f"{OFFICE}/officeDocument", cells + "sheet.main", workbook),
        ("docProps/core.xml", "", f"{PACKAGE}/relationships/metadata/core-properties", "package.core-properties",
         properties_part()),
        (page, book, f"{OFFICE}/worksheet", cells + "worksheet", sheet.part()),
        ("xl/styles.xml", book, f"{OFFICE}/styles", cells + "styles", sheet.styles.part()),
        ("xl/theme/theme1.xml", book, f"{OFFICE}/theme", "officedocument.theme", theme_part()),
        (drawing, page, f"{OFFICE}/drawing", "officedocument.drawing", drawing_part()),
        ("xl/charts/chart1.xml", drawing, f"{OFFICE}/chart", "officedocument.drawingml.chart", chart_part()),
        ("xl/tables/table1.xml", page, f"{OFFICE}/table", cells + "table", table_part()),
    ]


def write_package(path, parts):
    """The relationships of each part are numbered rId1, rId2, ... in the order of `parts`."""
    types = f'<Default Extension="rels" ContentType="{CONTENT}package.relationships+xml"/>'
    entries, relationships = {}, {}
    for name, source, relation, content_type, markup in parts:
        entries[name] = markup
        types += f'<Override PartName="/{name}" ContentType="{CONTENT}{content_type}+xml"/>'
        listed = relationships.setdefault(source, [])
        listed.append(f'<Relationship Id="rId{len(listed) + 1}" Type="{relation}" Target="/{name}"/>')
    for source, listed in relationships.items():
        folder, slash, name = source.rpartition("/")
        entries[f"{folder}{slash}_rels/{name}.rels"] = (
            f'<Relationships xmlns="{PACKAGE}/relationships">{"".join(listed)}</Relationships>')
    entries = {"[Content_Types].xml": f'<Types xmlns="{PACKAGE}/content-types">{types}</Types>', **entries}
    with zipfile.ZipFile(path, "w") as archive:
        for name, markup in entries.items():
            archive.writestr(zipfile.ZipInfo(name), '<?xml version="1.0" encoding="UTF-8"?>\n' + markup,
                             zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    write_package(Path(__file__).with_name("report.xlsx"), make_parts())
