# -*- coding: utf-8 -*-
# Copyright: 2026 The Orvanta developers
"""What the provision module decides without touching a camera: the plan
file it writes for orvanta-cli, and what the CLI's JSON rows mean for
Ansible (changed, failed, the diff). Kept apart from the module so it is
tested offline."""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import csv
import io
from typing import Any, Dict, List, Optional

# The plan's columns, in the order the file gets them.
PLAN_COLUMNS = ('mac', 'user', 'password', 'name', 'dhcp', 'ip', 'mask', 'gateway', 'dns1', 'dns2',
                'web_port', 'new_password', 'essid', 'security', 'key', 'channel')

Row = Dict[str, Any]


def cell_text(value: Any) -> str:
    """One value as the plan spells it: booleans 1 and 0, nothing empty."""
    if value is None:
        return ''
    if isinstance(value, bool):
        return '1' if value else '0'
    return str(value)


def plan_text(cameras: List[Row]) -> str:
    """The plan file: a header of the columns any camera sets, then one row
    per camera in the given order (RFC 4180, CR LF)."""
    columns = [c for c in PLAN_COLUMNS if any(cam.get(c) is not None for cam in cameras)]
    if 'mac' not in columns:
        columns.insert(0, 'mac')
    out = io.StringIO()
    writer = csv.writer(out, lineterminator='\r\n')
    writer.writerow(columns)
    for cam in cameras:
        writer.writerow([cell_text(cam.get(c)) for c in columns])
    return out.getvalue()


def row_failed(row: Row) -> bool:
    """A row failed when the CLI says so, or when the camera was not found
    where the plan put it after the run (`confirmed` false)."""
    return not row.get('ok', False) or row.get('confirmed') is False


def row_changed(row: Row) -> bool:
    return bool(row.get('ok')) and bool(row.get('changed'))


def failure_message(rows: List[Row]) -> Optional[str]:
    """None when every row succeeded; else one sentence naming each failed
    row by its plan line and camera."""
    failed = [r for r in rows if row_failed(r)]
    if not failed:
        return None
    parts = []
    for r in failed:
        why = r.get('message') or ''
        if r.get('ok') and r.get('confirmed') is False:
            why = 'not confirmed' + (': ' + why if why else '')
        parts.append('line %s (%s): %s' % (r.get('line'), r.get('mac'), why or 'failed'))
    return '%d of %d plan rows failed: %s' % (len(failed), len(rows), '; '.join(parts))


def values_text(values: Dict[str, Any]) -> str:
    """A camera's values one per line, for a diff a person reads."""
    return ''.join('%s: %s\n' % (k, values[k]) for k in values)


def camera_diffs(rows: List[Row]) -> List[Dict[str, str]]:
    """Ansible's diff for every row that changed (or would change)
    something: the camera's values before and after, never a secret."""
    diffs = []
    for r in rows:
        if not row_changed(r):
            continue
        before = dict(r.get('before') or {})
        after = dict(r.get('after') or {})
        # The password is never shown; that it changes is.
        if 'password' in r.get('changed', []):
            before['password'] = '(unchanged)'
            after['password'] = '(changed)'
        header = '%s (plan line %s)' % (r.get('mac'), r.get('line'))
        diffs.append({'before_header': header, 'after_header': header,
                      'before': values_text(before), 'after': values_text(after)})
    return diffs


def retry_rows(cameras: List[Row], rows: List[Row]) -> List[int]:
    """Rows worth a second try with their planned new password as the login:
    on a camera an earlier run already gave that password, the old one is
    refused, and the camera may otherwise already be as planned. The CLI
    reports one row per plan row, in plan order."""
    if len(cameras) != len(rows):
        return []
    return [i for i, (cam, row) in enumerate(zip(cameras, rows))
            if cam.get('new_password') and not row.get('ok') and not row.get('before')]


def with_new_password(camera: Row) -> Row:
    """The camera's row for that second try: the new password as its login,
    nothing more to change about the password."""
    row = dict(camera)
    row['password'] = row.pop('new_password')
    return row


def merge_retry(rows: List[Row], indexes: List[int], retried: List[Row]) -> List[Row]:
    """The first run's rows with each successful retry in place of its row
    (keeping the line the row has in the plan the user sees)."""
    merged = list(rows)
    if len(indexes) != len(retried):
        return merged
    for i, row in zip(indexes, retried):
        if row.get('ok'):
            merged[i] = dict(row, line=rows[i].get('line'))
    return merged
