# -*- coding: utf-8 -*-
# Copyright: 2026 The Orvanta developers
"""The provision module's decisions without a camera: the plan file it
writes for orvanta-cli and what the CLI's rows mean for Ansible."""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import csv
import io
import unittest

from ansible_collections.orvanta.cameras.plugins.module_utils.orvanta_cli import (
    credentials_environment, parse_json_array)
from ansible_collections.orvanta.cameras.plugins.module_utils.provision_plan import (
    camera_diffs, failure_message, merge_retry, plan_text, retry_rows, row_changed, row_failed, with_new_password)
from ansible_collections.orvanta.cameras.plugins.filter.csv_row import csv_row


def read_plan(text):
    return list(csv.reader(io.StringIO(text, newline='')))


class PlanText(unittest.TestCase):
    def test_columns_are_those_any_camera_sets_and_cells_read_back_as_written(self):
        cameras = [
            dict(mac='02:00:00:00:00:01', name='Yard, "north"', dhcp=False, ip='198.18.1.60', web_port=8080),
            dict(mac='02:00:00:00:00:02', name=None, dhcp=True, new_password='p,w"1'),
            dict(mac='02:00:00:00:00:03', name='Straße'),
        ]
        text = plan_text(cameras)
        self.assertTrue(text.endswith('\r\n'))
        rows = read_plan(text)
        self.assertEqual(rows[0], ['mac', 'name', 'dhcp', 'ip', 'web_port', 'new_password'])
        self.assertEqual(rows[1], ['02:00:00:00:00:01', 'Yard, "north"', '0', '198.18.1.60', '8080', ''])
        # Unset values stay empty: the camera keeps its own.
        self.assertEqual(rows[2], ['02:00:00:00:00:02', '', '1', '', '', 'p,w"1'])
        self.assertEqual(rows[3], ['02:00:00:00:00:03', 'Straße', '', '', '', ''])
        self.assertEqual(len(rows), 4)

    def test_a_plan_of_macs_only_still_has_its_header(self):
        self.assertEqual(read_plan(plan_text([dict(mac='02:00:00:00:00:01')])),
                         [['mac'], ['02:00:00:00:00:01']])


def row(line, ok=True, changed=(), message='', before=None, after=None, **extra):
    r = dict(line=line, mac='02.00.00.00.00.%02d' % line, ok=ok, changed=list(changed), message=message,
             before=before or {}, after=after or {})
    r.update(extra)
    return r


class RowMeaning(unittest.TestCase):
    CASES = [
        # row, changed, failed
        (row(2), False, False),
        (row(2, changed=['name']), True, False),
        (row(2, changed=['name'], confirmed=True), True, False),
        # Accepted by the camera but not found as planned afterwards.
        (row(2, changed=['ip'], confirmed=False), True, True),
        (row(2, ok=False, message='bad row: ip 300.1.1.1: Please enter a valid IP address for the camera, for example 192.168.1.100.'), False, True),
        # A failed row never counts as a change, whatever it lists.
        (row(2, ok=False, changed=['name'], message='the camera did not answer'), False, True),
        (dict(line=2), False, True),
    ]

    def test_changed_and_failed_per_row(self):
        for r, changed, failed in self.CASES:
            with self.subTest(row=r):
                self.assertEqual(row_changed(r), changed)
                self.assertEqual(row_failed(r), failed)

    def test_the_message_names_each_failed_row_by_line_and_camera(self):
        rows = [row(2, changed=['name']), row(3, ok=False, message='bad row: mac x: not a MAC address'),
                row(4, changed=['ip'], confirmed=False)]
        self.assertEqual(failure_message(rows),
                         '2 of 3 plan rows failed: line 3 (02.00.00.00.00.03): bad row: mac x: not a MAC address; '
                         'line 4 (02.00.00.00.00.04): not confirmed')
        self.assertIsNone(failure_message(rows[:1]))
        self.assertIsNone(failure_message([]))


class Diff(unittest.TestCase):
    def test_changed_rows_show_values_and_a_password_change_without_the_password(self):
        rows = [
            row(2, changed=['name', 'password'], before={'name': 'Old', 'dhcp': 1},
                after={'name': 'Lobby', 'dhcp': 1}),
            row(3, before={'name': 'Same'}, after={'name': 'Same'}),
            row(4, ok=False, changed=['name'], message='no reply'),
        ]
        diffs = camera_diffs(rows)
        self.assertEqual(len(diffs), 1)
        self.assertEqual(diffs[0]['before_header'], '02.00.00.00.00.02 (plan line 2)')
        self.assertEqual(diffs[0]['before'], 'name: Old\ndhcp: 1\npassword: (unchanged)\n')
        self.assertEqual(diffs[0]['after'], 'name: Lobby\ndhcp: 1\npassword: (changed)\n')


class NewPasswordRetry(unittest.TestCase):
    def test_only_unreached_rows_with_a_new_password_are_tried_again_with_it(self):
        cameras = [dict(mac='a', new_password='n3w', password='old'), dict(mac='b', new_password='n3w'),
                   dict(mac='c'), dict(mac='d', new_password='n3w')]
        rows = [row(2, ok=False, message='login refused'), row(3, changed=['password']),
                row(4, ok=False, message='login refused'),
                # Reached (values read) and then failed: trying again would not help.
                row(5, ok=False, message='no reply', before={'name': 'x'})]
        self.assertEqual(retry_rows(cameras, rows), [0])
        self.assertEqual(with_new_password(cameras[0]), dict(mac='a', password='n3w'))
        self.assertEqual(cameras[0]['new_password'], 'n3w')  # the caller's plan is left alone
        # The CLI gave a row count that does not match the plan: no guessing.
        self.assertEqual(retry_rows(cameras, rows[:2]), [])

    def test_a_successful_retry_replaces_its_row_and_keeps_the_plan_line(self):
        rows = [row(2, ok=False, message='login refused'), row(3), row(4, ok=False, message='login refused')]
        retried = [row(2), row(3, ok=False, message='login refused')]
        merged = merge_retry(rows, [0, 2], retried)
        self.assertEqual(merged[0], row(2))
        self.assertIs(merged[2], rows[2])
        self.assertEqual(merge_retry(rows, [0, 2], retried[:1]), rows)


class CliOutput(unittest.TestCase):
    def test_only_an_array_of_objects_is_taken(self):
        for text, expected in [('[]', []), ('[{"mac": "x", "warnings": ["address-shared"]}]',
                                            [{'mac': 'x', 'warnings': ['address-shared']}]),
                               ('', None), ('orvanta-cli: usage', None), ('{"mac": "x"}', None), ('[1]', None)]:
            with self.subTest(text=text):
                self.assertEqual(parse_json_array(text), expected)

    def test_credentials_go_to_the_environment_only_when_given(self):
        self.assertEqual(credentials_environment(None, None), {})
        self.assertEqual(credentials_environment('admin', ''), {'ORVANTA_USER': 'admin', 'ORVANTA_PASSWORD': ''})

    def test_report_rows_are_quoted_as_csv_wants(self):
        self.assertEqual(csv_row(['site1', 'Yard, "north"', None, True]), 'site1,"Yard, ""north""",,True')


if __name__ == '__main__':
    unittest.main()
