#!/usr/bin/env python3
"""Writes the broken settings files of this folder. Run it here to make them again.

Every value is placed at its offset by hand, independently of the program's
own writer, so that the readers are tested against the file layout itself.
"""
import random
import struct


def put(buf, offset, data):
    buf[offset:offset + len(data)] = data


def long(v):
    return struct.pack('<i', v)


def text(s, size, raw=b''):
    data = raw or s.encode('cp932')
    return data + b' ' * (size - len(data))


# damaged.dt1: a record of blanks (so every Long and Boolean holds 0x2020...)
# with chosen fields: some valid, some out of range, some texts not text.
dt1 = bytearray(b' ' * 5214)
put(dt1, 0, long(500))                 # JumpStep: kept
put(dt1, 4, long(3))                   # StartScreen: kept
put(dt1, 14, long(9))                  # lTaxKnd 9 -> 1
put(dt1, 18, struct.pack('<q', 1200 * 10000))  # cTaxRat 1200 % -> 5 %
put(dt1, 38, text('  年  月  日', 60))  # BlankDateText: kept
put(dt1, 110, text('', 60, '見積'.encode('cp932') + b'\x82\x20'))  # lead byte + blank: not text
put(dt1, 170, text('注文請書', 60))    # kind 2 title: kept
put(dt1, 230, text('', 60, b'abc\x01def'))  # control character: not text
put(dt1, 290, text('', 60, b'\x80\xa0\xfd'))  # bytes that are no CP932
put(dt1, 4326, b'\xff' * 16)           # DetailColumnNames[2]: not text
put(dt1, 4562, long(0))                # lKtaSuu 0 -> 2
put(dt1, 4578, long(5))                # lKtaRit: kept
put(dt1, 4590, long(20000101))         # era 1 changed -> 19890108 平成
put(dt1, 4594, long(20190501))         # era 2: kept
put(dt1, 4598, long(19000101))         # era 3 outside 2001..2099 -> 0, no name
put(dt1, 4610, text('昭和', 16))
put(dt1, 4626, text('令和', 16))
put(dt1, 4642, text('明治', 16))
put(dt1, 5186, long(37))               # ReservedLongs[2] 37 -> 5
put(dt1, 5210, long(6))                # DetailTotalOrder: kept
open('damaged.dt1', 'wb').write(dt1)

# truncated.dt1: the first 1000 bytes of a record; DocTexts element 15
# (kind 7, line 1) begins at 950 and is cut.
short = bytearray(b'\0' * 1000)
put(short, 0, long(25))
put(short, 4, long(2))
put(short, 8, long(4))
put(short, 14, long(4))
put(short, 18, struct.pack('<q', 8 * 10000))
put(short, 26, long(8))
put(short, 30, long(25))
put(short, 38, text('', 60))
put(short, 102, long(28))
put(short, 106, long(99))
for e in range(14):
    put(short, 110 + e * 60, text('文%d' % e, 60))
put(short, 950, text('切れた文', 50))
open('truncated.dt1', 'wb').write(short)

# old740.dt2: a record of an earlier release, without ColorPrinting.
dt2 = bytearray(b'\0' * 740)
put(dt2, 0, long(3))                    # AdoptedStyle
put(dt2, 4, long(11))                   # MasterCategory 11 -> 0
put(dt2, 8, struct.pack('<h', -1))      # MasterLearning
put(dt2, 10, text('C:\\データ\\テキスト\\', 480))
put(dt2, 490, long(3))
put(dt2, 494, long(1))
put(dt2, 498, long(2))
put(dt2, 502, long(2) + long(7) + long(99))   # SortKey: third -> 3
put(dt2, 514, long(2) + long(0) + long(2))    # SortDir: second -> 1
for i in range(14):
    put(dt2, 526 + i * 4, struct.pack('<f', 10.0 + i))
put(dt2, 526, struct.pack('<f', 0.0))          # list column 1: 0 -> 2.61
for i in range(18 + 3 + 10 + 7):
    put(dt2, 582 + i * 4, struct.pack('<f', 3.5))
put(dt2, 734, struct.pack('<h', 0))     # UseLayoutPaper false
put(dt2, 736, long(8))                  # PreviewZoomIndex
open('old740.dt2', 'wb').write(dt2)

# garbage.dt1, garbage.dt2: random bytes.
rng = random.Random(5214)
open('garbage.dt1', 'wb').write(bytes(rng.randrange(256) for _ in range(5214)))
open('garbage.dt2', 'wb').write(bytes(rng.randrange(256) for _ in range(742)))
