# -*- coding: utf-8 -*-
# Copyright: 2026 The Orvanta developers
"""csv_row: a list of values as one CSV line (RFC 4180), for reports written
from templates, where a camera name may hold a comma or a quote."""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import csv
import io
from typing import Any, Iterable


def csv_row(values: Iterable[Any]) -> str:
    out = io.StringIO()
    csv.writer(out, lineterminator='').writerow(['' if v is None else v for v in values])
    return out.getvalue()


class FilterModule(object):
    def filters(self):
        return {'csv_row': csv_row}
