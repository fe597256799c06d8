# -*- coding: utf-8 -*-
# Copyright: 2026 The Orvanta developers
"""Running orvanta-cli on the site host and reading its JSON.

The modules talk to the cameras only through orvanta-cli: it is the one
engine, and its --json output is its documented contract. Human-readable
output is never parsed. Passwords go to the CLI through its environment,
never on its command line, where other users of the host could read them.
"""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
from typing import Any, Dict, List, Optional


def cli_command(module: Any, subcommand: str, interface: Optional[str] = None, templates: Optional[str] = None,
                reply_wait: Optional[int] = None) -> List[str]:
    """The argument list common to every call: the CLI, its command and the
    options every camera command takes."""
    cli = module.get_bin_path(module.params['cli_path'], required=True)
    argv = [cli, subcommand]
    if interface:
        argv += ['--interface', interface]
    if templates:
        argv += ['--templates', templates]
    if reply_wait:
        argv += ['--reply-wait', str(reply_wait)]
    return argv


def credentials_environment(user: Optional[str], password: Optional[str]) -> Dict[str, str]:
    """ORVANTA_USER and ORVANTA_PASSWORD for the rows without their own."""
    env = {}
    if user:
        env['ORVANTA_USER'] = user
    if password is not None:
        env['ORVANTA_PASSWORD'] = password
    return env


def parse_json_array(text: str) -> Optional[List[Dict[str, Any]]]:
    """The CLI's --json output: one array of objects. None when the output
    is not that (the CLI failed before printing its result)."""
    try:
        value = json.loads(text)
    except ValueError:
        return None
    if not isinstance(value, list) or not all(isinstance(item, dict) for item in value):
        return None
    return value
