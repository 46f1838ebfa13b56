-- The sample software collection that the program opens when it is first started.
CREATE TABLE jup (
    Title ALPHA TEXT(40),
    Publisher ALPHA TEXT(40),
    Author ALPHA TEXT(40),
    Category ALPHA TEXT(20),
    Format ALPHA TEXT(10),
    Code ALPHA TEXT(20),
    Language ALPHA TEXT(20),
    Borrowed LOGICAL,
    Lent LOGICAL,
    Date DATE,
    Name ALPHA TEXT(40),
    Notes MEMO TEXT(240)
);

INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Ledgerline Home Accounts 3.1', 'Intuit', 'Redwood Labs', 'Accounting', 'CD-ROM', 'S-001', 'English', 0, 0, NULL, NULL, 'Registration card sent. Licence key on the back of the manual.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('TurboForm Pascal 7', 'Borland', 'Hans Dietrich', 'Programming', 'Diskette', 'S-002', 'German', 0, 0, NULL, NULL, 'Eight disks plus the printed language guide.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Castle of the Iron Moth', 'Sierra On-Line', 'Northwind Games', 'Games', 'CD-ROM', 'S-003', 'English', 0, 1, '1997-12-20', 'Jamie O''Neill', 'Jamie''s Christmas holiday loan. Needs the first disc to start.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('PhotoFrame Studio 5', 'Jasc Software', 'Pixelworks Team', 'Graphics', 'CD-ROM', 'S-004', 'English', 0, 0, NULL, NULL, NULL);
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Spanish for Travellers', 'The Learning Company', 'Alicia Moreno', 'Education', 'CD-ROM', 'S-005', 'Spanish', 0, 0, NULL, NULL, 'With headset microphone exercises.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('DiskSafe Backup 2.0', 'Quarterdeck', 'Cedar Systems', 'Backup', 'Diskette', 'S-006', 'English', 0, 0, NULL, NULL, 'Runs under Windows 3.1 and 95.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Writer''s Desk 97', 'Microsoft', 'Office Suite Group', 'Word Processing', 'CD-ROM', 'S-007', 'English', 0, 0, NULL, NULL, 'Upgrade edition; needs the older version''s first disk.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('StarChart Explorer', 'Broderbund', 'Galloway & Finch', 'Reference', 'CD-ROM', 'S-008', 'English', 1, 0, '1999-04-11', 'Library club', 'From the club''s shelf; due back at the next meeting.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Admiral of the Seven Seas', 'MicroProse', 'Ironclad Studios', 'Simulation', 'CD-ROM', 'S-009', 'English', 0, 0, NULL, NULL, NULL);
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('VirusGuard 4', 'McAfee Associates', 'Shieldware Inc.', 'Anti-Virus', 'Diskette', 'S-010', 'English', 0, 0, NULL, NULL, 'Update the signature files monthly from the BBS.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Harbour Mail & News', 'Novell', 'Netscope Team', 'Internet', 'CD-ROM', 'S-011', 'English', 0, 0, NULL, NULL, NULL);
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('MusicMaker Composer', 'Macromedia', 'Linden Wave', 'Music', 'CD-ROM', 'S-012', 'Multilingual', 0, 0, NULL, NULL, 'MIDI sequencer with sample songs.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('BlueprintCAD LT', 'Autodesk', 'Paul Granger', 'CAD', 'DVD-ROM', 'S-013', 'English', 0, 1, '2006-09-05', 'Marta Lis', 'Marta needed it for the kitchen plans.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Grand Prix Legends 98', 'Electronic Arts', 'Redline Interactive', 'Games', 'CD-ROM', 'S-014', 'English', 0, 0, NULL, NULL, 'Works best with the joystick.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Linux Starter Kit 6.2', 'Red Hat', 'Open Source Community', 'Operating System', 'CD-ROM', 'S-015', 'English', 0, 0, NULL, NULL, 'Boot disk included. Installed on the old laptop.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('PageLayout Pro 8', 'Corel', 'Folio Design Team', 'Desktop Publishing', 'CD-ROM', 'S-016', 'Dutch', 0, 0, NULL, NULL, NULL);
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Terminal Express', 'Symantec', 'Sigurd Holm', 'Communications', 'Diskette', 'S-017', 'Swedish', 0, 0, NULL, NULL, 'Modem settings: 28800, COM2.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Kids'' Number Garden', 'The Learning Company', 'Lighthouse Software', 'Education', 'CD-ROM', 'S-018', 'English', 0, NULL, NULL, NULL, NULL);
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Fortress of Ash', 'Blizzard Entertainment', 'Nightfall Entertainment', 'Games', 'DVD-ROM', 'S-019', 'English', 0, 0, NULL, NULL, 'Collector''s edition with the cloth map.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('CalcPlan 5', 'Lotus Development', 'Grid Team', 'Spreadsheet', '5.25 inch', 'S-020', 'English', 0, 0, NULL, NULL, 'Very old; kept for the budget files from 1991.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Filebox Database 2', 'WordPerfect Corporation', 'Meridian Data', 'Database', 'Diskette', 'S-021', 'English', 0, 0, NULL, NULL, NULL);
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Story Weaver', 'Broderbund', 'Studio Quill', 'Multimedia', 'CD-ROM', NULL, 'Multilingual', 0, 0, NULL, NULL, 'Interactive picture book in five languages.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Command the Dunes', 'Westwood Studios', 'Dune Sea Games', 'Games', 'CD-ROM', 'S-023', 'English', 0, 0, NULL, NULL, 'Two discs, one for each side.');
INSERT INTO jup (Title, Publisher, Author, Category, Format, Code, Language, Borrowed, Lent, Date, Name, Notes)
    VALUES ('Home Tax Wizard 2003', 'Intuit', 'Tom Haverford', 'Accounting', 'Download', 'S-024', 'English', 0, 0, NULL, NULL, 'Licence e-mail printed and filed.');
